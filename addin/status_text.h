// The dialog's status box: the next step for the user, in bold, one line of
// the text per line of the box.
#pragma once

#include <adsk/core/Ptr.h>
#include <adsk/core/TextBoxCommandInput.h>

#include <string>
#include <vector>

namespace shell {

// The lines of text, split at '\n' (a '\r' stays in its line): an empty
// text has none, and a trailing '\n' adds no empty line.
std::vector<std::string> split_lines(const std::string& text);

// The box shows "<b>", each line followed by "<br>", then "</b>". Throws
// std::exception, setting nothing, when box is empty.
void set_status_text(adsk::core::Ptr<adsk::core::TextBoxCommandInput> box, std::string text);

}  // namespace shell
