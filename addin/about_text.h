// The about box at the top of the dialog: the add-in's icon, name, host and
// version, as an HTML table of three rows.
#pragma once

#include <adsk/core/Application.h>

#include <string>

namespace shell {

// The icon's path under the folder that the host reports for its scripts
// and add-ins: AddIns, then the add-in's folder "Clampwright", then its
// resources, with this platform's separator.
std::string about_icon_relative_path();

// The about text. The icon cell is there only when the icon is a regular
// file; a std::exception on the way to it (an empty application, an empty
// host object, a file-system failure) costs the icon and one error line in
// the log, anything else only the icon.
std::string about_text(const adsk::core::Ptr<adsk::core::Application>& app);

}  // namespace shell
