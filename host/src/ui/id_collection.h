// A host collection of user-interface objects that are found by id
// (workspaces, tabs, panels, controls, command definitions).
#pragma once

#include <string>

#include "core/collection.h"
#include "core/faults.h"

namespace adsk {
namespace detail {

template <class Item>
core::Ptr<Item> findById(const SharedList<Item>& items, const std::string& id) {
  for (const core::Ptr<Item>& item : *items)
    if (item->id() == id) return item;
  return nullptr;
}

template <class Interface, class Item>
class IdListCollection : public ListCollection<Interface, Item> {
 public:
  // itemByIdOperation names the lookup for fault injection.
  IdListCollection(SharedList<Item> items, const char* itemByIdOperation)
      : ListCollection<Interface, Item>(items),
        items_(std::move(items)),
        itemByIdOperation_(itemByIdOperation) {}

  core::Ptr<Item> itemById(const std::string& id) const override {
    if (faultInjected(itemByIdOperation_)) return nullptr;
    return findById(items_, id);
  }

 protected:
  const SharedList<Item>& items() const { return items_; }

 private:
  SharedList<Item> items_;
  const char* itemByIdOperation_;
};

}  // namespace detail
}  // namespace adsk
