// adsk::core event arguments: what the host hands a handler's notify.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class Command;
class CommandInput;
class CommandInputs;

class EventArgs : public Base {
 public:
  static const char* classType() { return "adsk::core::EventArgs"; }
};

// commandCreated: the new command, whose dialog the handler builds.
class CommandCreatedEventArgs : public EventArgs {
 public:
  static const char* classType() { return "adsk::core::CommandCreatedEventArgs"; }
  virtual Ptr<Command> command() const = 0;
};

// execute and destroy.
class CommandEventArgs : public EventArgs {
 public:
  static const char* classType() { return "adsk::core::CommandEventArgs"; }
  virtual Ptr<Command> command() const = 0;
};

class InputChangedEventArgs : public EventArgs {
 public:
  static const char* classType() { return "adsk::core::InputChangedEventArgs"; }
  // The input the user changed.
  virtual Ptr<CommandInput> input() const = 0;
  // The collection that holds it.
  virtual Ptr<CommandInputs> inputs() const = 0;
};

class ValidateInputsEventArgs : public EventArgs {
 public:
  static const char* classType() { return "adsk::core::ValidateInputsEventArgs"; }
  // The command's own inputs.
  virtual Ptr<CommandInputs> inputs() const = 0;
  // Whether OK may be pressed; true until a handler says otherwise.
  virtual bool areInputsValid() const = 0;
  virtual bool areInputsValid(bool value) = 0;
};

}  // namespace core
}  // namespace adsk
