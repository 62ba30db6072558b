// adsk::core::Base: the root of every host interface.
//
// Each object knows the interface it was made as (objectType) and each
// interface names itself (classType), so callers can ask which kind of object
// a general handle holds before casting it. Objects are owned through Ptr
// handles by an intrusive count; the design holds its own handles to what
// belongs to it, so an object lives while the design or a caller needs it.
#pragma once

#include <adsk/core/Ptr.h>

#include <atomic>

namespace adsk {
namespace core {

class Base {
 public:
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  static const char* classType() { return "adsk::core::Base"; }
  // The class type of the interface the object was made as.
  virtual const char* objectType() const = 0;
  // False once the object was deleted, or once the entity's body was changed
  // by a feature; its operations then fail as on an empty result.
  virtual bool isValid() const { return true; }

  // The query of another interface; empty when the object is not a T.
  template <class T>
  Ptr<T> cast() const {
    return Ptr<T>(dynamic_cast<T*>(const_cast<Base*>(this)));
  }

  void addReference() const noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
  void releaseReference() const noexcept {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 protected:
  Base() = default;
  virtual ~Base() = default;

 private:
  mutable std::atomic<long> references_{0};
};

}  // namespace core
}  // namespace adsk
