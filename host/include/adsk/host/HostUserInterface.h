// The host's side of its user interface: the message boxes that add-ins
// showed, and the folder the host reports for scripts and add-ins.
#pragma once

#include <string>
#include <vector>

namespace adsk {
namespace host {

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

}  // namespace host
}  // namespace adsk
