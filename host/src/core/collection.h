// A read-only host collection (count and item) over a list of objects.
//
// The list is shared: a component hands out live views of its own lists,
// while a feature hands out a snapshot that it owns alone.
#pragma once

#include <memory>
#include <vector>

#include "core/object.h"

namespace adsk {
namespace detail {

template <class Item>
using SharedList = std::shared_ptr<std::vector<core::Ptr<Item>>>;

template <class Item>
SharedList<Item> makeSharedList(std::vector<core::Ptr<Item>> items = {}) {
  return std::make_shared<std::vector<core::Ptr<Item>>>(std::move(items));
}

template <class Interface, class Item>
class ListCollection : public Object<Interface> {
 public:
  explicit ListCollection(SharedList<Item> items) : items_(std::move(items)) {}

  size_t count() const override { return items_->size(); }
  core::Ptr<Item> item(size_t index) const override {
    return index < items_->size() ? (*items_)[index] : nullptr;
  }

 private:
  SharedList<Item> items_;
};

}  // namespace detail
}  // namespace adsk
