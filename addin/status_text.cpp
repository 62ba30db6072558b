// The status box's text.
#include "addin/status_text.h"

#include <sstream>

namespace shell {

// Splits the text with getline, then joins the pieces into one string that is assigned in a single
// call: "a\nb" gives the box "<b>a<br>b<br></b>".
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void set_status_text(adsk::core::Ptr<adsk::core::TextBoxCommandInput> box, std::string text) {
  std::string formatted = "<b>";
  for (const std::string& line : split_lines(text)) formatted += line + "<br>";
  formatted += "</b>";
  box->formattedText(formatted);
}

}  // namespace shell
