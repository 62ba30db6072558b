// adsk::core events: each takes handler objects by plain pointer. The host
// calls them in the order they were added; a handler stays on its event as
// long as the event lives and must outlive it.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/core/EventHandlers.h>

#include <string>

namespace adsk {
namespace core {

class Event : public Base {
 public:
  static const char* classType() { return "adsk::core::Event"; }
  virtual std::string name() const = 0;
};

// Each add answers false for a null handler or one already added.
class CommandCreatedEvent : public Event {
 public:
  static const char* classType() { return "adsk::core::CommandCreatedEvent"; }
  virtual bool add(CommandCreatedEventHandler* handler) = 0;
};

class CommandEvent : public Event {
 public:
  static const char* classType() { return "adsk::core::CommandEvent"; }
  virtual bool add(CommandEventHandler* handler) = 0;
};

class InputChangedEvent : public Event {
 public:
  static const char* classType() { return "adsk::core::InputChangedEvent"; }
  virtual bool add(InputChangedEventHandler* handler) = 0;
};

class ValidateInputsEvent : public Event {
 public:
  static const char* classType() { return "adsk::core::ValidateInputsEvent"; }
  virtual bool add(ValidateInputsEventHandler* handler) = 0;
};

}  // namespace core
}  // namespace adsk
