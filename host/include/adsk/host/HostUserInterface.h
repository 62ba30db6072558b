// Test support: the host's side of its user interface. The message boxes
// that add-ins showed, the folder the host reports for scripts and add-ins,
// and shaping the toolbars the way another host set-up would have them.
#pragma once

#include <string>
#include <vector>

namespace adsk {
namespace testing {

struct MessageBoxRecord {
  std::string text;
  std::string title;
  int buttons;
  int icon;
};

// The boxes shown since the host started, oldest first.
std::vector<MessageBoxRecord> shownMessageBoxes();

// The folder that GeneralPreferences::scriptsAndAddInsFolder reports, the one
// that holds the host's "AddIns" folder; empty until set, for each start of
// the host.
void setScriptsAndAddInsFolder(const std::string& folder);

// Takes a tab out of a workspace's toolbar; false when there is none.
bool removeToolbarTab(const std::string& workspaceId, const std::string& tabId);

}  // namespace testing
}  // namespace adsk
