// adsk::core toolbar panels: the panels of a toolbar tab, each holding
// controls.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class ToolbarControls;

class ToolbarPanel : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarPanel"; }
  virtual std::string id() const = 0;
  virtual std::string name() const = 0;
  virtual Ptr<ToolbarControls> controls() const = 0;
};

class ToolbarPanels : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarPanels"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<ToolbarPanel> item(size_t index) const = 0;
  // Empty when the tab has no panel with that id.
  virtual Ptr<ToolbarPanel> itemById(const std::string& id) const = 0;
  // A new panel placed before or after the panel `positionID`; at the end
  // when that id is empty or names no panel of the tab. Empty when the id is
  // empty or already taken in the tab.
  virtual Ptr<ToolbarPanel> add(const std::string& id, const std::string& name,
                                const std::string& positionID = "", bool isBefore = true) = 0;
};

}  // namespace core
}  // namespace adsk
