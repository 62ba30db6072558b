// adsk::core event handlers: the add-in derives its handlers from these bases
// and hands the host plain pointers to objects that outlive their events.
// The host calls notify with the event's arguments.
#pragma once

#include <adsk/core/Ptr.h>

namespace adsk {
namespace core {

class CommandCreatedEventArgs;
class CommandEventArgs;
class InputChangedEventArgs;
class ValidateInputsEventArgs;

class EventHandler {
 public:
  EventHandler() = default;
  virtual ~EventHandler() = default;

  // Reserved slots: they keep the virtual table of every handler laid out as
  // the host expects, so notify sits where the host calls it.
  virtual void placeholderEventHandler0() {}
  virtual void placeholderEventHandler1() {}
  virtual void placeholderEventHandler2() {}
  virtual void placeholderEventHandler3() {}
  virtual void placeholderEventHandler4() {}
  virtual void placeholderEventHandler5() {}
  virtual void placeholderEventHandler6() {}
  virtual void placeholderEventHandler7() {}
  virtual void placeholderEventHandler8() {}
  virtual void placeholderEventHandler9() {}
  virtual void placeholderEventHandler10() {}
  virtual void placeholderEventHandler11() {}
  virtual void placeholderEventHandler12() {}
  virtual void placeholderEventHandler13() {}
  virtual void placeholderEventHandler14() {}
  virtual void placeholderEventHandler15() {}
};

class CommandCreatedEventHandler : public EventHandler {
 public:
  virtual void notify(const Ptr<CommandCreatedEventArgs>& eventArgs) = 0;
};

class CommandEventHandler : public EventHandler {
 public:
  virtual void notify(const Ptr<CommandEventArgs>& eventArgs) = 0;
};

class InputChangedEventHandler : public EventHandler {
 public:
  virtual void notify(const Ptr<InputChangedEventArgs>& eventArgs) = 0;
};

class ValidateInputsEventHandler : public EventHandler {
 public:
  virtual void notify(const Ptr<ValidateInputsEventArgs>& eventArgs) = 0;
};

}  // namespace core
}  // namespace adsk
