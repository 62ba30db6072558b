// Test support: shaping the toolbars the way another host set-up has them.
#include <adsk/testing/Toolbars.h>

#include <algorithm>

#include "ui/toolbars_impl.h"
#include "ui/user_interface_impl.h"

namespace adsk {
namespace testing {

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
