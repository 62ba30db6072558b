// The about box's text and the search for its icon.
#include "addin/about_text.h"

#include <adsk/core/Preferences.h>

#include <exception>
#include <filesystem>

#include "logging/logging.h"

namespace shell {

namespace {

// The host line carries the registered and trade-mark signs as single bytes
// of the Windows-1252 code page, as the host's dialogs read them.
constexpr const char* kRegisteredSign = "\xAE";
constexpr const char* kTradeMarkSign = "\x99";

constexpr const char* kNameCell =
    "<td align = \"left\" style = \"padding-left: 10px\"><h2>Brannik Clampwright</h2></td></tr>"
    "<tr><td align = \"left\" style = \"padding-left: 10px\"><h4>for Autodesk";
constexpr const char* kVersionRows =
    "</h4></td></tr><tr><td align = \"left\" style = \"padding-left: 10px\">0.1 beta</td></tr></table>";

std::string icon_cell(const adsk::core::Ptr<adsk::core::Application>& app) {
  const std::string folder = app->preferences()->generalPreferences()->scriptsAndAddInsFolder();
  const std::string icon_path = folder + about_icon_relative_path();
  if (std::filesystem::status(icon_path).type() != std::filesystem::file_type::regular) return "";
  return "<td rowspan = \"3\"> <img src = \"" + icon_path + "\"></td>";
}

}  // namespace

std::string about_icon_relative_path() {
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  return separator + "AddIns" + separator + "Clampwright" + separator + "resources" + separator + "64x64.png";
}

std::string about_text(const adsk::core::Ptr<adsk::core::Application>& app) {
  std::string icon;
  try {
    icon = icon_cell(app);
  } catch (const std::exception& error) {
    ensure_logging().log_message(
        std::string("Error: Cannot access dialog icon file.\nCaught exception: ") + error.what(), 0);
  } catch (...) {
  }
  return std::string("<table><tr>") + icon + kNameCell + kRegisteredSign + " Fusion 360" + kTradeMarkSign +
         kVersionRows;
}

}  // namespace shell
