// adsk::core::Command: one run of a command definition, from the moment the
// user starts it until its dialog closes. The add-in fills its inputs in the
// commandCreated handler and hears the dialog through its events.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class CommandDefinition;
class CommandEvent;
class CommandInputs;
class InputChangedEvent;
class ValidateInputsEvent;

class Command : public Base {
 public:
  static const char* classType() { return "adsk::core::Command"; }

  virtual Ptr<CommandDefinition> parentCommandDefinition() const = 0;
  // The dialog's own inputs (groups hold further inputs).
  virtual Ptr<CommandInputs> commandInputs() const = 0;

  // OK was pressed.
  virtual Ptr<CommandEvent> execute() const = 0;
  // The user changed one input.
  virtual Ptr<InputChangedEvent> inputChanged() const = 0;
  // The host asks whether OK may be pressed.
  virtual Ptr<ValidateInputsEvent> validateInputs() const = 0;
  // The dialog closed, by OK or by cancel.
  virtual Ptr<CommandEvent> destroy() const = 0;

  // Sizes in pixels; a height of 0 lets the dialog fit its inputs.
  virtual bool setDialogInitialSize(int width, int height) = 0;
  virtual bool setDialogMinimumSize(int width, int height) = 0;
};

}  // namespace core
}  // namespace adsk
