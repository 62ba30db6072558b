// adsk::core::CommandInput: what every input of a command dialog has in
// common. Its kind is found by casting to TextBoxCommandInput,
// SelectionCommandInput, GroupCommandInput, ValueCommandInput or
// BoolValueCommandInput.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace core {

class Command;

class CommandInput : public Base {
 public:
  static const char* classType() { return "adsk::core::CommandInput"; }

  // Unique within the command.
  virtual std::string id() const = 0;
  // The label shown beside the input.
  virtual std::string name() const = 0;
  virtual Ptr<Command> parentCommand() const = 0;
  // The group that holds the input; empty for the command's own inputs.
  virtual Ptr<CommandInput> parentCommandInput() const = 0;

  virtual bool isVisible() const = 0;
  virtual bool isVisible(bool value) = 0;
  // A disabled input is shown but the user cannot change it.
  virtual bool isEnabled() const = 0;
  virtual bool isEnabled(bool value) = 0;
  // Full width: no label column, the input spans the dialog.
  virtual bool isFullWidth() const = 0;
  virtual bool isFullWidth(bool value) = 0;
  virtual std::string tooltip() const = 0;
  virtual bool tooltip(const std::string& value) = 0;
};

}  // namespace core
}  // namespace adsk
