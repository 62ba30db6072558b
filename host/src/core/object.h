// The implementation side of host objects.
//
// Every concrete host object derives from Object<Interface>: it reports the
// interface it was made as through objectType(), which is what callers test
// before casting a general handle.
#pragma once

#include <adsk/core/Base.h>

#include <utility>

namespace adsk {
namespace detail {

template <class Interface>
class Object : public Interface {
 public:
  const char* objectType() const override { return Interface::classType(); }
};

// Makes a host object and its first handle.
template <class T, class... Args>
core::Ptr<T> make(Args&&... args) {
  return core::Ptr<T>(new T(std::forward<Args>(args)...));
}

// The implementation object behind an interface handle, or null when the
// handle is empty or holds an object of another kind.
template <class Impl, class Interface>
Impl* implOf(const core::Ptr<Interface>& handle) {
  return dynamic_cast<Impl*>(handle.get());
}

}  // namespace detail
}  // namespace adsk
