// The host's events and the arguments it hands their handlers.
//
// An event keeps plain pointers to handler objects, in the order they were
// added, and calls each in turn. A handler that lets an exception out does
// not bring the host down: the event catches it, writes its message into
// the command's list of handler failures, shows the user a message box with
// it, and goes on with the next handler.
#pragma once

#include <adsk/core/Command.h>
#include <adsk/core/CommandInput.h>
#include <adsk/core/CommandInputs.h>
#include <adsk/core/EventArgs.h>
#include <adsk/core/Events.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/faults.h"
#include "core/object.h"

namespace adsk {
namespace detail {

// Keeps the failure ("event: message") and shows it to the user.
void reportHandlerFailure(std::vector<std::string>& failures, const std::string& event,
                          const std::string& message);

// What every event offers the stand-in, whatever its handler type.
class EventState {
 public:
  virtual ~EventState() = default;
  virtual size_t handlerCount() const = 0;
};

template <class Interface, class Handler, class Args>
class EventImpl : public Object<Interface>, public EventState {
 public:
  // addOperation names the event's add for fault injection.
  EventImpl(std::string name, const char* addOperation)
      : name_(std::move(name)), addOperation_(addOperation) {}

  std::string name() const override { return name_; }

  bool add(Handler* handler) override {
    if (faultInjected(addOperation_) || !handler) return false;
    if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) return false;
    handlers_.push_back(handler);
    return true;
  }

  size_t handlerCount() const override { return handlers_.size(); }

  // A copy of the list is walked, so a handler may add handlers.
  void raise(const core::Ptr<Args>& args, std::vector<std::string>& failures) const {
    const std::vector<Handler*> handlers = handlers_;
    for (Handler* handler : handlers) {
      try {
        handler->notify(args);
      } catch (const std::exception& error) {
        reportHandlerFailure(failures, name_, error.what());
      } catch (...) {
        reportHandlerFailure(failures, name_, "an exception that is no std::exception");
      }
    }
  }

 private:
  std::string name_;
  const char* addOperation_;
  std::vector<Handler*> handlers_;
};

using CommandCreatedEventImpl =
    EventImpl<core::CommandCreatedEvent, core::CommandCreatedEventHandler, core::CommandCreatedEventArgs>;
using CommandEventImpl = EventImpl<core::CommandEvent, core::CommandEventHandler, core::CommandEventArgs>;
using InputChangedEventImpl =
    EventImpl<core::InputChangedEvent, core::InputChangedEventHandler, core::InputChangedEventArgs>;
using ValidateInputsEventImpl =
    EventImpl<core::ValidateInputsEvent, core::ValidateInputsEventHandler, core::ValidateInputsEventArgs>;

class CommandCreatedEventArgsImpl : public Object<core::CommandCreatedEventArgs> {
 public:
  explicit CommandCreatedEventArgsImpl(core::Ptr<core::Command> command) : command_(std::move(command)) {}
  core::Ptr<core::Command> command() const override {
    return faultInjected("CommandCreatedEventArgs::command") ? nullptr : command_;
  }

 private:
  core::Ptr<core::Command> command_;
};

class CommandEventArgsImpl : public Object<core::CommandEventArgs> {
 public:
  explicit CommandEventArgsImpl(core::Ptr<core::Command> command) : command_(std::move(command)) {}
  core::Ptr<core::Command> command() const override {
    return faultInjected("CommandEventArgs::command") ? nullptr : command_;
  }

 private:
  core::Ptr<core::Command> command_;
};

class InputChangedEventArgsImpl : public Object<core::InputChangedEventArgs> {
 public:
  InputChangedEventArgsImpl(core::Ptr<core::CommandInput> input, core::Ptr<core::CommandInputs> inputs)
      : input_(std::move(input)), inputs_(std::move(inputs)) {}
  core::Ptr<core::CommandInput> input() const override {
    return faultInjected("InputChangedEventArgs::input") ? nullptr : input_;
  }
  core::Ptr<core::CommandInputs> inputs() const override {
    return faultInjected("InputChangedEventArgs::inputs") ? nullptr : inputs_;
  }

 private:
  core::Ptr<core::CommandInput> input_;
  core::Ptr<core::CommandInputs> inputs_;
};

class ValidateInputsEventArgsImpl : public Object<core::ValidateInputsEventArgs> {
 public:
  explicit ValidateInputsEventArgsImpl(core::Ptr<core::CommandInputs> inputs) : inputs_(std::move(inputs)) {}
  core::Ptr<core::CommandInputs> inputs() const override {
    return faultInjected("ValidateInputsEventArgs::inputs") ? nullptr : inputs_;
  }
  bool areInputsValid() const override { return valid_; }
  bool areInputsValid(bool value) override {
    valid_ = value;
    return true;
  }

 private:
  core::Ptr<core::CommandInputs> inputs_;
  bool valid_ = true;
};

}  // namespace detail
}  // namespace adsk
