// Workspaces, toolbar tabs, panels and their command controls.
#include <algorithm>

#include "ui/toolbars_impl.h"

namespace adsk {
namespace detail {

bool CommandControlImpl::deleteMe() {
  SharedList<core::ToolbarControl> panel = panel_.lock();
  if (!panel || faultInjected("ToolbarControl::deleteMe")) return false;
  // Makes isValid false for handles still held elsewhere. It comes before the erase, which may
  // drop the last handle to this control.
  panel_.reset();
  panel->erase(
      std::remove_if(panel->begin(), panel->end(),
                     [this](const core::Ptr<core::ToolbarControl>& held) { return held.get() == this; }),
      panel->end());
  return true;
}

core::Ptr<core::CommandDefinition> CommandControlImpl::commandDefinition() const {
  return isValid() ? definition_ : nullptr;
}

core::Ptr<core::CommandControl> ToolbarControlsImpl::addCommand(
    const core::Ptr<core::CommandDefinition>& commandDefinition, const std::string& positionID,
    bool isBefore) {
  if (faultInjected("ToolbarControls::addCommand")) return nullptr;
  // A control takes its id from its definition, so a panel holds a command once at most, while
  // another panel, with its own list, may hold it too.
  if (!commandDefinition || !commandDefinition->isValid() || findById(items(), commandDefinition->id()))
    return nullptr;
  core::Ptr<CommandControlImpl> control = make<CommandControlImpl>(commandDefinition, items());
  // The item type is spelled out because the list holds the interface and the control is the
  // concrete type, so deduction would conflict.
  insertAtPosition<core::ToolbarControl>(items(), control, positionID, isBefore);
  return control;
}

core::Ptr<core::ToolbarControls> ToolbarPanelImpl::controls() const {
  if (faultInjected("ToolbarPanel::controls")) return nullptr;
  // Each call makes a new collection object over the same shared list, so a control added through
  // one is seen through the others.
  return make<ToolbarControlsImpl>(controls_);
}

core::Ptr<core::ToolbarPanel> ToolbarPanelsImpl::add(const std::string& id, const std::string& name,
                                                     const std::string& positionID, bool isBefore) {
  // Only the new panel's own id can cause a refusal; a positionID that matches nothing still adds
  // the panel, at the end.
  if (faultInjected("ToolbarPanels::add") || id.empty() || findById(items(), id)) return nullptr;
  core::Ptr<ToolbarPanelImpl> panel = make<ToolbarPanelImpl>(id, name);
  insertAtPosition<core::ToolbarPanel>(items(), panel, positionID, isBefore);
  return panel;
}

core::Ptr<core::ToolbarPanels> ToolbarTabImpl::toolbarPanels() const {
  if (faultInjected("ToolbarTab::toolbarPanels")) return nullptr;
  return make<ToolbarPanelsImpl>(panels_);
}

core::Ptr<core::ToolbarTab> ToolbarTabsImpl::add(const std::string& id, const std::string& name) {
  if (faultInjected("ToolbarTabs::add") || id.empty() || findById(items(), id)) return nullptr;
  core::Ptr<ToolbarTabImpl> tab = make<ToolbarTabImpl>(id, name);
  // Tabs take no position, so their order is the order in which they were added.
  items()->push_back(tab);
  return tab;
}

core::Ptr<core::ToolbarTabs> WorkspaceImpl::toolbarTabs() const {
  if (faultInjected("Workspace::toolbarTabs")) return nullptr;
  return make<ToolbarTabsImpl>(tabs_);
}

}  // namespace detail
}  // namespace adsk
