// adsk::core::ObjectCollection: an ordered list of host objects.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <vector>

namespace adsk {
namespace detail {
struct ValueFactory;
}  // namespace detail
namespace core {

class ObjectCollection : public Base {
 public:
  static const char* classType() { return "adsk::core::ObjectCollection"; }
  const char* objectType() const override { return classType(); }

  static Ptr<ObjectCollection> create();

  size_t count() const { return items_.size(); }
  // Empty past the end.
  Ptr<Base> item(size_t index) const;
  // False for an empty handle. An object may be held more than once.
  bool add(const Ptr<Base>& item);
  bool removeByIndex(size_t index);
  bool clear();
  bool contains(const Ptr<Base>& item) const;

 private:
  friend struct detail::ValueFactory;
  ObjectCollection() = default;
  std::vector<Ptr<Base>> items_;
};

}  // namespace core
}  // namespace adsk
