// A read-only host collection (count and item) over a list of objects.
//
// The list is shared: a component hands out live views of its own lists,
// while a feature hands out a snapshot that it owns alone. Collections whose
// items the host may refuse name their item operation ("BRepEdges::item")
// for fault injection.
#pragma once

#include <memory>
#include <vector>

#include "core/faults.h"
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
  explicit ListCollection(SharedList<Item> items, const char* itemOperation = nullptr)
      : items_(std::move(items)), itemOperation_(itemOperation) {}

  size_t count() const override { return items_->size(); }
  core::Ptr<Item> item(size_t index) const override {
    if (itemOperation_ && faultInjected(itemOperation_)) return nullptr;
    return index < items_->size() ? (*items_)[index] : nullptr;
  }

 private:
  SharedList<Item> items_;
  const char* itemOperation_;
};

}  // namespace detail
}  // namespace adsk
