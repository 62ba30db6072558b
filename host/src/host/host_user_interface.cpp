// The host's side of its user interface, for tests and the host program.
#include <adsk/host/HostUserInterface.h>

#include "ui/toolbars_impl.h"
#include "ui/user_interface_impl.h"

#include <algorithm>

namespace adsk {
namespace testing {

std::vector<MessageBoxRecord> shownMessageBoxes() {
  detail::UserInterfaceImpl* ui = detail::runningUserInterface();
  return ui ? ui->shownMessageBoxes() : std::vector<MessageBoxRecord>{};
}

void setScriptsAndAddInsFolder(const std::string& folder) {
  if (detail::PreferencesImpl* preferences = detail::runningPreferences())
    preferences->general().setScriptsAndAddInsFolder(folder);
}

bool removeToolbarTab(const std::string& workspaceId, const std::string& tabId) {
  detail::UserInterfaceImpl* ui = detail::runningUserInterface();
  if (!ui) return false;
  auto* workspace = detail::implOf<detail::WorkspaceImpl>(detail::findById(ui->workspaceList(), workspaceId));
  if (!workspace) return false;
  auto& tabs = *workspace->tabList();
  auto tab = std::find_if(tabs.begin(), tabs.end(),
                          [&tabId](const core::Ptr<core::ToolbarTab>& held) { return held->id() == tabId; });
  if (tab == tabs.end()) return false;
  tabs.erase(tab);
  return true;
}

}  // namespace testing
}  // namespace adsk
