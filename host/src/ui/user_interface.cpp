// The application's user interface and preferences, and the host's side of
// them for tests and the host program.
#include "core/faults.h"
#include "design/design_impl.h"
#include "ui/command_impl.h"
#include "ui/toolbars_impl.h"
#include "ui/user_interface_impl.h"

namespace adsk {
namespace detail {
namespace {

// The host's command behind the scripts and add-ins button.
constexpr const char* kScriptsManagerCommandId = "ScriptsManagerCommand";

// Returns the item under its concrete type, so the caller can go on to fill the lists that the
// interface does not offer.
template <class Impl, class Item>
core::Ptr<Impl> addTo(const SharedList<Item>& list, core::Ptr<Impl> item) {
  list->push_back(item);
  return item;
}

}  // namespace

// Fills the lists directly instead of through the collections' add methods, so injected faults
// cannot disturb the starting layout. Nothing checks for duplicate ids on this path, so they must
// be kept distinct by hand.
UserInterfaceImpl::UserInterfaceImpl() {
  core::Ptr<CommandDefinitionImpl> scriptsManager =
      addTo(definitions_, make<CommandDefinitionImpl>(kScriptsManagerCommandId, "Scripts and Add-Ins",
                                                      "Run scripts and manage add-ins", "", definitions_));

  core::Ptr<WorkspaceImpl> design =
      addTo(workspaces_, make<WorkspaceImpl>("FusionSolidEnvironment", "DESIGN"));
  core::Ptr<ToolbarTabImpl> solidTab = addTo(design->tabList(), make<ToolbarTabImpl>("SolidTab", "SOLID"));
  addTo(solidTab->panelList(), make<ToolbarPanelImpl>("SolidCreatePanel", "CREATE"));
  core::Ptr<ToolbarTabImpl> toolsTab =
      addTo(design->tabList(), make<ToolbarTabImpl>("ToolsTab", "UTILITIES"));
  core::Ptr<ToolbarPanelImpl> addIns =
      addTo(toolsTab->panelList(), make<ToolbarPanelImpl>("SolidScriptsAddinsPanel", "ADD-INS"));
  // The same list must be given twice: the control keeps a weak link to it for isValid and
  // deleteMe, and the list keeps the control.
  addTo(addIns->controlList(), make<CommandControlImpl>(scriptsManager, addIns->controlList()));
}

core::Ptr<core::Workspaces> UserInterfaceImpl::workspaces() const {
  if (faultInjected("UserInterface::workspaces")) return nullptr;
  return make<WorkspacesImpl>(workspaces_, "Workspaces::itemById");
}

core::Ptr<core::CommandDefinitions> UserInterfaceImpl::commandDefinitions() const {
  if (faultInjected("UserInterface::commandDefinitions")) return nullptr;
  return make<CommandDefinitionsImpl>(definitions_);
}

core::DialogResults UserInterfaceImpl::messageBox(const std::string& text, const std::string& title,
                                                  core::MessageBoxButtonTypes buttons,
                                                  core::MessageBoxIconTypes icon) {
  // Recorded before the answer is chosen, so each call leaves one record, in the order shown.
  messageBoxes_.push_back({text, title, static_cast<int>(buttons), static_cast<int>(icon)});
  // Nobody is waited for: the two button sets with a Yes button answer DialogYes and every other
  // set answers DialogOK.
  const bool asksYes = buttons == core::YesNoButtonType || buttons == core::YesNoCancelButtonType;
  return asksYes ? core::DialogYes : core::DialogOK;
}

// The host's own box, which no fault injected for the add-in's calls stops.
void reportHandlerFailure(std::vector<std::string>& failures, const std::string& event,
                          const std::string& message) {
  // Kept first, so the failure is on record even when no user interface is running to show it. An
  // execute handler that throws "no body" leaves "execute: no body".
  failures.push_back(event + ": " + message);
  if (UserInterfaceImpl* ui = runningUserInterface())
    ui->messageBox("An add-in failed in its " + event + " handler:\n" + message, "Add-in error",
                   core::OKButtonType, core::CriticalIconType);
}

std::string GeneralPreferencesImpl::scriptsAndAddInsFolder() const {
  if (faultInjected("GeneralPreferences::scriptsAndAddInsFolder")) return "";
  return scriptsAndAddInsFolder_;
}

core::Ptr<core::GeneralPreferences> PreferencesImpl::generalPreferences() const {
  if (faultInjected("Preferences::generalPreferences")) return nullptr;
  // The same object on each call, so a folder set later on the host's side is seen through handles
  // taken earlier.
  return general_;
}

core::Ptr<core::UserInterface> ApplicationImpl::userInterface() const {
  if (faultInjected("Application::userInterface")) return nullptr;
  return userInterface_;
}

core::Ptr<core::Preferences> ApplicationImpl::preferences() const {
  if (faultInjected("Application::preferences")) return nullptr;
  return preferences_;
}

// Reads the application's object directly rather than through userInterface(), so a fault injected
// there does not hide it. The pointer does not own the object and should not be kept beyond the
// application's life.
UserInterfaceImpl* runningUserInterface() {
  ApplicationImpl* application = runningApplication();
  return application ? implOf<UserInterfaceImpl>(application->userInterfaceObject()) : nullptr;
}

PreferencesImpl* runningPreferences() {
  ApplicationImpl* application = runningApplication();
  // Null here means that no application is running, so callers have to check before use.
  return application ? implOf<PreferencesImpl>(application->preferencesObject()) : nullptr;
}

}  // namespace detail
}  // namespace adsk
