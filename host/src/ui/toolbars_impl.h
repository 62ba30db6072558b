// The host's toolbars: workspaces hold tabs, tabs hold panels, panels hold
// command controls. Each level owns its list; collections are live views.
#pragma once

#include <adsk/core/CommandDefinitions.h>
#include <adsk/core/ToolbarControls.h>
#include <adsk/core/ToolbarPanels.h>
#include <adsk/core/ToolbarTabs.h>
#include <adsk/core/Workspaces.h>

#include <memory>
#include <string>

#include "ui/id_collection.h"

namespace adsk {
namespace detail {

// A button in a panel, tied to the list that holds it. The link to that list doubles as the
// validity flag: the control is valid while the link can be followed, and deleteMe cuts it.
class CommandControlImpl : public Object<core::CommandControl> {
 public:
  // The id is read through definition_, not the parameter, which has been moved from by then;
  // definition_ must therefore stay declared before id_. The definition must not be null.
  CommandControlImpl(core::Ptr<core::CommandDefinition> definition,
                     const SharedList<core::ToolbarControl>& panel)
      : definition_(std::move(definition)), id_(definition_->id()), panel_(panel) {}

  // Also turns false when the panel's list itself is gone, not only after deleteMe.
  bool isValid() const override { return !panel_.expired(); }
  // Answers from the copy, so the id can still be read after the control was deleted.
  std::string id() const override { return id_; }
  bool deleteMe() override;
  core::Ptr<core::CommandDefinition> commandDefinition() const override;

 private:
  // A strong handle: the definition object outlives its own removal from the command definitions
  // for as long as this control exists.
  core::Ptr<core::CommandDefinition> definition_;
  std::string id_;
  // Weak: the panel's list holds the control; empty once deleted.
  std::weak_ptr<std::vector<core::Ptr<core::ToolbarControl>>> panel_;
};

// A view over one panel's list that keeps no controls of its own. It shares ownership of the list,
// so it stays usable even if the panel goes first.
class ToolbarControlsImpl : public IdListCollection<core::ToolbarControls, core::ToolbarControl> {
 public:
  explicit ToolbarControlsImpl(SharedList<core::ToolbarControl> controls)
      : IdListCollection(std::move(controls), "ToolbarControls::itemById") {}
  core::Ptr<core::CommandControl> addCommand(const core::Ptr<core::CommandDefinition>& commandDefinition,
                                             const std::string& positionID, bool isBefore) override;
};

// Owns the list that its controls point back to weakly. A strong link back would form a cycle, and
// neither the list nor the controls would be released.
class ToolbarPanelImpl : public Object<core::ToolbarPanel> {
 public:
  ToolbarPanelImpl(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
  std::string id() const override { return id_; }
  std::string name() const override { return name_; }
  core::Ptr<core::ToolbarControls> controls() const override;

  // The stand-in's side.
  const SharedList<core::ToolbarControl>& controlList() const { return controls_; }

 private:
  std::string id_;
  std::string name_;
  // Made empty with the panel and never replaced here, so each collection handed out by controls()
  // refers to the same list.
  SharedList<core::ToolbarControl> controls_ = makeSharedList<core::ToolbarControl>();
};

class ToolbarPanelsImpl : public IdListCollection<core::ToolbarPanels, core::ToolbarPanel> {
 public:
  explicit ToolbarPanelsImpl(SharedList<core::ToolbarPanel> panels)
      : IdListCollection(std::move(panels), "ToolbarPanels::itemById") {}
  core::Ptr<core::ToolbarPanel> add(const std::string& id, const std::string& name,
                                    const std::string& positionID, bool isBefore) override;
};

// Does not know the workspace it belongs to; the nesting exists only in the lists, each level
// holding the one below.
class ToolbarTabImpl : public Object<core::ToolbarTab> {
 public:
  ToolbarTabImpl(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
  std::string id() const override { return id_; }
  std::string name() const override { return name_; }
  core::Ptr<core::ToolbarPanels> toolbarPanels() const override;

  // The stand-in's side.
  const SharedList<core::ToolbarPanel>& panelList() const { return panels_; }

 private:
  std::string id_;
  std::string name_;
  SharedList<core::ToolbarPanel> panels_ = makeSharedList<core::ToolbarPanel>();
};

class ToolbarTabsImpl : public IdListCollection<core::ToolbarTabs, core::ToolbarTab> {
 public:
  explicit ToolbarTabsImpl(SharedList<core::ToolbarTab> tabs)
      : IdListCollection(std::move(tabs), "ToolbarTabs::itemById") {}
  core::Ptr<core::ToolbarTab> add(const std::string& id, const std::string& name) override;
};

class WorkspaceImpl : public Object<core::Workspace> {
 public:
  WorkspaceImpl(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
  std::string id() const override { return id_; }
  std::string name() const override { return name_; }
  core::Ptr<core::ToolbarTabs> toolbarTabs() const override;

  // The stand-in's side.
  const SharedList<core::ToolbarTab>& tabList() const { return tabs_; }

 private:
  std::string id_;
  std::string name_;
  SharedList<core::ToolbarTab> tabs_ = makeSharedList<core::ToolbarTab>();
};

using WorkspacesImpl = IdListCollection<core::Workspaces, core::Workspace>;

// Puts item into list before or after the item with positionId; at the end
// when positionId is empty or names none.
template <class Item>
void insertAtPosition(const SharedList<Item>& list, core::Ptr<Item> item, const std::string& positionId,
                      bool isBefore) {
  // The end is the default, and it stays so if the loop finds no match.
  auto at = list->end();
  if (!positionId.empty()) {
    for (auto held = list->begin(); held != list->end(); ++held)
      if ((*held)->id() == positionId) {
        // The step past held is valid because held is not the end here. With a, b, c and
        // positionId "b", a new x gives a, x, b, c when isBefore is true and a, b, x, c when it is
        // false.
        at = isBefore ? held : held + 1;
        break;
      }
  }
  // Inserting may move the list's storage, so iterators into it must not be kept across this call.
  list->insert(at, std::move(item));
}

}  // namespace detail
}  // namespace adsk
