// adsk::core::Ptr: the host's intrusive reference-counted handle.
//
// Every host object carries its own reference count (see Base). A handle adds
// a reference when it is made from an object or copied and releases it when
// it is reset or destroyed. Making a handle of one interface from a handle of
// another is a query: the new handle is empty when the object does not offer
// that interface. Dereferencing an empty handle throws, so code that trusts a
// host result without testing it fails loudly instead of undefined.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace adsk {
namespace core {

// Thrown when an empty handle is dereferenced.
class EmptyHandleError : public std::runtime_error {
 public:
  EmptyHandleError() : std::runtime_error("dereference of an empty adsk::core::Ptr") {}
};

template <class T>
class Ptr {
 public:
  Ptr() noexcept = default;
  Ptr(std::nullptr_t) noexcept {}
  // Takes a reference on `object` (which may be null).
  Ptr(T* object) noexcept : object_(object) { addReference(); }
  Ptr(const Ptr& other) noexcept : Ptr(other.object_) {}
  Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

  // The query of another interface: empty when the object is not a T.
  template <class U, class = std::enable_if_t<!std::is_same<U, T>::value>>
  Ptr(const Ptr<U>& other) noexcept : Ptr(queryFrom(other.get())) {}

  ~Ptr() { reset(); }

  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() noexcept {
    if (object_) object_->releaseReference();
    object_ = nullptr;
  }

  T* get() const noexcept { return object_; }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  template <class U>
  bool operator==(const Ptr<U>& other) const noexcept {
    return static_cast<const void*>(asBase(object_)) == static_cast<const void*>(asBase(other.get()));
  }
  template <class U>
  bool operator!=(const Ptr<U>& other) const noexcept {
    return !(*this == other);
  }
  bool operator==(std::nullptr_t) const noexcept { return object_ == nullptr; }
  bool operator!=(std::nullptr_t) const noexcept { return object_ != nullptr; }

 private:
  template <class U>
  static T* queryFrom(U* object) noexcept {
    if constexpr (std::is_base_of<T, U>::value) {
      return object;
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  template <class U>
  static const void* asBase(U* object) noexcept {
    return object ? dynamic_cast<const void*>(object) : nullptr;
  }

  T& checked() const {
    if (!object_) throw EmptyHandleError();
    return *object_;
  }
  void addReference() noexcept {
    if (object_) object_->addReference();
  }

  T* object_ = nullptr;
};

}  // namespace core
}  // namespace adsk
