// The host program's command line and dialog scripts.
//
// Every option but --out, --list-faces, --dialog and --help is one dialog
// action: a pick or an entry that the program makes, in the order given, as
// one input-changed event each. A dialog script holds the same actions, one a
// line, in the same words (with or without the leading "--"), so a session
// can be written down and replayed; its actions take the place of --dialog.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace clampwright {

struct Action {
  // The option's word without "--": "spindle", "clearance", ...
  std::string word;
  std::string value;
  // Where it was given, for messages: "--spindle" or "session.txt:3".
  std::string origin;
};

struct Options {
  // Empty: the built-in sample part.
  std::string part;
  std::string out = "out";
  bool listFaces = false;
  bool help = false;
  std::vector<Action> actions;
};

// Throws RunError: kBadUsage for an unknown option, a missing or malformed
// value; kUnreadableFile for a dialog script that can't be read.
Options parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

// A face as the user names it: by an index into the body's faces, or by the
// direction of its outward normal.
struct FaceChoice {
  std::optional<std::size_t> index;
  std::array<double, 3> direction{};
};

std::optional<double> parseNumber(const std::string& text);
std::optional<std::size_t> parseIndex(const std::string& text);
// "x,y,z".
std::optional<std::array<double, 3>> parseTriple(const std::string& text);
// "+z", "-x", "0,0.6,0.8" (any length but zero) or an index.
std::optional<FaceChoice> parseFaceSpec(const std::string& text);
// "on" or "off".
std::optional<bool> parseSwitch(const std::string& text);

}  // namespace clampwright
