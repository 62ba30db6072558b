// The host's side of its user interface, for tests and the host program.
#include <adsk/host/HostUserInterface.h>

#include "ui/user_interface_impl.h"

namespace adsk {
namespace host {

std::vector<MessageBoxRecord> shownMessageBoxes() {
  detail::UserInterfaceImpl* ui = detail::runningUserInterface();
  return ui ? ui->shownMessageBoxes() : std::vector<MessageBoxRecord>{};
}

void setScriptsAndAddInsFolder(const std::string& folder) {
  if (detail::PreferencesImpl* preferences = detail::runningPreferences())
    preferences->general().setScriptsAndAddInsFolder(folder);
}

}  // namespace host
}  // namespace adsk
