// adsk::core toolbar tabs: the tabs of a workspace's toolbar, each holding
// panels.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class ToolbarPanels;

class ToolbarTab : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarTab"; }
  virtual std::string id() const = 0;
  virtual std::string name() const = 0;
  virtual Ptr<ToolbarPanels> toolbarPanels() const = 0;
};

class ToolbarTabs : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarTabs"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<ToolbarTab> item(size_t index) const = 0;
  // Empty when the workspace has no tab with that id.
  virtual Ptr<ToolbarTab> itemById(const std::string& id) const = 0;
  // A new tab at the end; empty when the id is empty or already taken.
  virtual Ptr<ToolbarTab> add(const std::string& id, const std::string& name) = 0;
};

}  // namespace core
}  // namespace adsk
