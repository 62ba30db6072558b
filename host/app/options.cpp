// Parsing the command line and dialog scripts into dialog actions.
#include "options.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exit_codes.h"

namespace clampwright {
namespace {

// Turns command-line arguments and dialog scripts into one ordered list of checked actions, and
// builds the help text. A table of action words drives both: it names the kind of value a word
// takes, which selects the parser that tests it, and supplies the text that the help prints.
// Script lines and direct options meet in the same check, so both obey the same words and value
// rules. The parsers report a bad value as an empty optional, and the check turns that into a
// bad-usage error that says where the entry came from. An action keeps its value as text, to be
// parsed again where it is played.
enum class ValueKind { kIndex, kFile, kFace, kMillimetres, kSwitch, kPoint };

// The word is stored without its leading dashes. The argument text serves twice, as the
// placeholder in the help and in the error for a misfit value. A newline in the help text starts a
// continuation line, which usageText indents.
struct ActionWord {
  const char* word;
  ValueKind kind;
  const char* argument;
  const char* help;
};

// The dialog actions, in the order --help lists them.
const ActionWord kActionWords[] = {
    {"body", ValueKind::kIndex, "N", "the part: the file's N-th solid, from 0 (default: the largest solid)"},
    {"jaws", ValueKind::kFile, "FILE",
     "jaw stock bodies: the first two solids of a second STEP file\n"
     "(default: stock made to the jaw stock values)"},
    {"spindle", ValueKind::kFace, "FACE", "the spindle approach face (see FACE below)"},
    {"opening", ValueKind::kFace, "FACE", "the jaws opening face (see FACE below)"},
    {"length", ValueKind::kMillimetres, "MM", "jaw stock length, across the opening direction"},
    {"width", ValueKind::kMillimetres, "MM", "thickness of each jaw, along the opening direction"},
    {"height", ValueKind::kMillimetres, "MM", "jaw stock height"},
    {"gap", ValueKind::kMillimetres, "MM", "gap between the two jaws"},
    {"x", ValueKind::kMillimetres, "MM", "jaw stock shift along the opening direction"},
    {"y", ValueKind::kMillimetres, "MM", "jaw stock shift across it"},
    {"z", ValueKind::kMillimetres, "MM", "height of the jaws' top above the part's bottom: the pocket depth"},
    {"relief-drill", ValueKind::kMillimetres, "MM", "corner relief drill size"},
    {"clearance", ValueKind::kMillimetres, "MM", "all-around clearance between part and pocket wall"},
    {"interlock", ValueKind::kSwitch, "on|off", "interlock prevention"},
    {"multilevel", ValueKind::kSwitch, "on|off", "multilevel pockets, with Z levels from the part"},
    {"z-level", ValueKind::kPoint, "X,Y,Z",
     "a Z level at the part's vertex nearest this point (mm);\n"
     "needs --multilevel on before it; may repeat"},
};

// The pointer leads into the static table, so it stays valid and must not be freed; null means the
// word is no dialog action.
const ActionWord* findAction(const std::string& word) {
  for (const ActionWord& action : kActionWords)
    if (word == action.word) return &action;
  return nullptr;
}

// Tests the value and discards the parsed result. Code that plays an action can rely on this:
// listPartFaces dereferences parseIndex of a "body" value without testing it again.
bool valueFits(ValueKind kind, const std::string& value) {
  switch (kind) {
    case ValueKind::kIndex:
      return parseIndex(value).has_value();
    case ValueKind::kFile:
      return !value.empty();
    case ValueKind::kFace:
      return parseFaceSpec(value).has_value();
    case ValueKind::kMillimetres:
      return parseNumber(value).has_value();
    case ValueKind::kSwitch:
      return parseSwitch(value).has_value();
    case ValueKind::kPoint:
      return parseTriple(value).has_value();
  }
  // Reached only by a value outside the enumerators. With no default label, a compiler can warn
  // when a new kind lacks its case.
  return false;
}

// The origin leads the message, so a bad gap reads: --gap: "wide" is no MM for --gap.
Action checkedAction(const std::string& word, const std::string& value, const std::string& origin) {
  const ActionWord* action = findAction(word);
  if (!action) throw RunError(kBadUsage, origin + ": unknown action \"" + word + "\"");
  if (!valueFits(action->kind, value))
    throw RunError(kBadUsage, origin + ": \"" + value + "\" is no " + action->argument + " for --" + word);
  return Action{word, value, origin};
}

// Carriage return counts as blank because getline leaves it on lines that end in CR LF. Once a
// non-blank character is known to exist, the search from the end must succeed too: "  a b " has
// first 2 and last 4, giving the 3 characters "a b".
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One action a line: its word (a leading "--" is allowed), blanks, its
// value. Empty lines and lines starting with '#' are skipped.
std::vector<Action> readDialogScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw RunError(kUnreadableFile, "cannot read the dialog script \"" + path + "\"");
  std::vector<Action> actions;
  std::string line;
  // The increment also runs on continue, so skipped lines are counted and the origin gives the
  // line's true position in the script.
  for (int number = 1; std::getline(file, line); ++number) {
    line = trimmed(line);
    // A '#' is special only at the start of a line. In "gap 5 # wide" the value is "5 # wide",
    // which is refused as a number.
    if (line.empty() || line[0] == '#') continue;
    const std::string origin = path + ":" + std::to_string(number);
    const size_t blank = line.find_first_of(" \t");
    std::string word = line.substr(0, blank);
    if (word.rfind("--", 0) == 0) word = word.substr(2);
    const std::string value = blank == std::string::npos ? "" : trimmed(line.substr(blank));
    if (value.empty()) throw RunError(kBadUsage, origin + ": --" + word + " needs a value");
    // Only words of the action table pass here, so a script cannot set the output folder or pull
    // in another script.
    actions.push_back(checkedAction(word, value, origin));
  }
  return actions;
}

}  // namespace

// --help and --list-faces set a flag and parsing goes on, so a bad argument after them still
// throws.
Options parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  bool partGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--list-faces") {
      options.listFaces = true;
      continue;
    }
    if (argument.rfind("-", 0) != 0 || argument == "-") {
      if (partGiven) throw RunError(kBadUsage, "more than one part file: \"" + argument + "\"");
      options.part = argument;
      partGiven = true;
      continue;
    }
    // A single dash is left on the word, so "-gap" matches nothing in the table and is refused as
    // unknown.
    const std::string word = argument.rfind("--", 0) == 0 ? argument.substr(2) : argument;
    if (word != "out" && word != "dialog" && !findAction(word))
      throw RunError(kBadUsage, "unknown option \"" + argument + "\"");
    if (i + 1 >= arguments.size()) throw RunError(kBadUsage, argument + " needs a value");
    // Takes the next argument whatever it starts with, which lets negative values and directions
    // through, as in "--z -5" or "--spindle -z".
    const std::string& value = arguments[++i];
    if (word == "out") {
      options.out = value;
    } else if (word == "dialog") {
      // Script actions are spliced in at this position: "--gap 5 --dialog FILE --gap 7" plays 5,
      // then the script, then 7.
      for (Action& action : readDialogScript(value)) options.actions.push_back(std::move(action));
    } else {
      options.actions.push_back(checkedAction(word, value, argument));
    }
  }
  if (options.out.empty()) throw RunError(kBadUsage, "--out needs a folder");
  return options;
}

std::string usageText() {
  std::ostringstream text;
  text << "Usage: clampwright [options] [part.step]\n"
          "\n"
          "Designs a gripnest for a part: opens the part (a STEP file in mm, inch, m or cm; with\n"
          "none, the built-in sample part), plays the add-in's dialog with the actions below,\n"
          "presses OK and writes into the output folder: design.step (every body), jaw1.step,\n"
          "jaw2.step, jaw1.stl, jaw2.stl (in mm) and gripnests.log. On an error nothing is\n"
          "written.\n"
          "\n"
          "Dialog actions, applied in the order given, one input-changed event each:\n";
  for (const ActionWord& action : kActionWords) {
    std::string flag = std::string("  --") + action.word + " " + action.argument;
    // Pads the flag to the help column. resize would also cut a longer flag; the longest now, "
    // --multilevel on|off", takes 21 of the 24 characters.
    flag.resize(24, ' ');
    std::string help = action.help;
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, std::string(24, ' '));
    text << flag << help << "\n";
  }
  text << "\n"
          "Other options:\n"
          "  --dialog FILE         the actions of a script, one a line in the words above\n"
          "                        (\"spindle +z\"; '#' starts a comment), in place of this option\n"
          "  --out DIR             the output folder (default: out)\n"
          "  --list-faces          print the part's faces (index, normal, area, centre) and stop\n"
          "  --help                this text\n"
          "\n"
          "FACE: a planar face by the direction of its outward normal, +x -x +y -y +z -z or a\n"
          "vector such as 0,0.6,0.8 (the face whose normal is nearest, and of those the one\n"
          "farthest along it), or by the index that --list-faces prints.\n"
          "Lengths are in millimetres.\n"
          "\n"
          "Exit codes: 0 done; 1 host failure (add-in not loaded, outputs not written);\n"
          "2 bad usage; 3 unreadable or invalid file; 4 a file without a solid; 5 picks that\n"
          "give no valid orientation; 6 a job that did not build.\n";
  return text.str();
}

// The whole text must be the number: "5mm" stops at the 'm' and is refused, as are "inf", "nan"
// and an overflowing "1e999". Empty text needs its own test, since strtod would consume nothing
// and the end check would pass with 0.
std::optional<double> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Nine digits at most keep the value at or below 999999999, which fits even a 32-bit unsigned
// long, so stoul cannot throw.
std::optional<std::size_t> parseIndex(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
    return std::nullopt;
  return static_cast<std::size_t>(std::stoul(text));
}

std::optional<std::array<double, 3>> parseTriple(const std::string& text) {
  std::array<double, 3> values{};
  size_t start = 0;
  for (size_t k = 0; k < 3; ++k) {
    const size_t comma = text.find(',', start);
    // The first two numbers must be followed by a comma and the third must not: "1,2" fails at k =
    // 1 and "1,2,3,4" at k = 2. For the last number, substr clamps the oversized length to the end
    // of the text.
    if ((comma == std::string::npos) != (k == 2)) return std::nullopt;
    const std::optional<double> value = parseNumber(text.substr(start, comma - start));
    if (!value) return std::nullopt;
    values[k] = *value;
    start = comma + 1;
  }
  return values;
}

std::optional<FaceChoice> parseFaceSpec(const std::string& text) {
  FaceChoice choice;
  // A plain number is tried first as a face index. A signed one such as "+5" is not all digits,
  // and fails the later forms as well.
  if (std::optional<std::size_t> index = parseIndex(text)) {
    choice.index = index;
    return choice;
  }
  if (text.size() == 2 && (text[0] == '+' || text[0] == '-') && text[1] >= 'x' && text[1] <= 'z') {
    // The letter's distance from 'x' is the component: "-y" sets component 1 to -1.
    choice.direction[static_cast<size_t>(text[1] - 'x')] = text[0] == '+' ? 1.0 : -1.0;
    return choice;
  }
  std::optional<std::array<double, 3>> vector = parseTriple(text);
  // A zero vector has no direction and is refused. Other vectors are kept at the length given, not
  // normalised.
  if (!vector || std::hypot((*vector)[0], (*vector)[1], (*vector)[2]) == 0.0) return std::nullopt;
  choice.direction = *vector;
  return choice;
}

std::optional<bool> parseSwitch(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

}  // namespace clampwright
