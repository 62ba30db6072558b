// The dialog's actions mapped to its inputs, by the ids the add-in gives
// them.
#include "dialog_player.h"

#include <cstdio>
#include <map>

#include "exit_codes.h"
#include "part_geometry.h"

namespace clampwright {
namespace {

using adsk::core::Ptr;

// Plays command-line style actions against the dialog session and prints what the user would then
// see. apply picks a handler by the action's word; the handler picks, types or ticks through the
// session and throws RunError, prefixed with the action's origin, when the dialog refuses. A body
// must be picked before faces or Z levels, because both are looked up on part_. After a handler
// succeeds, report reads the status box and the stock inputs back and prints only what differs
// from the last report.
const char* const kStockInputs[] = {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y", "jp_z"};
// Runs parallel to kStockInputs: report prints the value read from input i under name i, so both
// lists must keep the same order and length as StockValues.
const char* const kStockNames[] = {"length", "width", "height", "gap", "x", "y", "z"};

// The value inputs that the actions of the same word type into.
const std::map<std::string, std::string> kValueInputs = {
    {"length", "jg_length"},
    {"width", "jg_width"},
    {"height", "jg_height"},
    {"gap", "jg_gap"},
    {"x", "jp_x"},
    {"y", "jp_y"},
    {"z", "jp_z"},
    {"relief-drill", "corner_relief_drill_size"},
    {"clearance", "all_around_clearance"},
};

// The status box shows "<b>line<br>line<br></b>"; the user reads the lines.
std::string plainText(std::string html) {
  // "<b>a<br>b<br></b>" becomes "a\nb": other tags vanish, and the line breaks left at the end are
  // stripped.
  std::string text;
  for (size_t at = 0; at < html.size();) {
    // Tested before the general tag case, which would otherwise swallow the line break.
    if (html.compare(at, 4, "<br>") == 0) {
      text += '\n';
      at += 4;
    } else if (html[at] == '<') {
      // A tag that is never closed drops the rest of the text.
      const size_t end = html.find('>', at);
      at = end == std::string::npos ? html.size() : end + 1;
    } else {
      text += html[at++];
    }
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Three decimals, so 12.3456 gives "12.346".
std::string formatMillimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

DialogPlayer::DialogPlayer(adsk::host::DialogSession& session,
                           std::vector<Ptr<adsk::fusion::BRepBody>> partBodies, JawsOpener openJaws,
                           std::ostream& out)
    : session_(session), partBodies_(std::move(partBodies)), openJaws_(std::move(openJaws)), out_(out) {}

void DialogPlayer::apply(const Action& action) {
  if (action.word == "body") {
    pickBody(action);
  } else if (action.word == "spindle") {
    pickFace(action, "spindle_direction");
  } else if (action.word == "opening") {
    pickFace(action, "jaws_opening_direction");
  } else if (action.word == "jaws") {
    pickJaws(action);
  } else if (action.word == "z-level") {
    pickZLevel(action);
  } else if (action.word == "interlock") {
    setChecked(action, "interlock_prevention_enabled");
  } else if (action.word == "multilevel") {
    setChecked(action, "multilevel_enabled");
  } else {
    // Any word not handled above must be a key of kValueInputs; at() throws std::out_of_range
    // otherwise.
    typeValue(action, kValueInputs.at(action.word));
  }
  report();
}

void DialogPlayer::pickBody(const Action& action) {
  // Counts from 0: with two solids, 0 and 1 are accepted and 2 is refused. The value must already
  // parse, since the result is dereferenced unchecked.
  const size_t index = *parseIndex(action.value);
  if (index >= partBodies_.size())
    throw RunError(kNoValidOrientation, action.origin + ": the part file has " +
                                            std::to_string(partBodies_.size()) + " solids, no solid " +
                                            action.value);
  if (!pickOnly("selected_body", partBodies_[index]))
    throw RunError(kNoValidOrientation, action.origin + ": the dialog refused solid " + action.value);
  // Set only once the dialog has accepted the body, so a refused pick leaves the earlier part in
  // place.
  part_ = partBodies_[index];
}

void DialogPlayer::pickFace(const Action& action, const std::string& inputId) {
  if (!part_) throw RunError(kNoValidOrientation, action.origin + ": no part body is picked");
  Ptr<adsk::fusion::BRepFace> face = findFace(part_, *parseFaceSpec(action.value));
  if (!face)
    throw RunError(kNoValidOrientation, action.origin + ": the part has no planar face " + action.value);
  if (!planarNormal(face))
    throw RunError(kNoValidOrientation, action.origin + ": face " + action.value + " is not planar");
  if (!pickOnly(inputId, face))
    throw RunError(kNoValidOrientation, action.origin + ": the dialog refused face " + action.value);
  // Both face actions come through here, but only the spindle's face is remembered.
  if (inputId == "spindle_direction") spindleFace_ = face;
}

void DialogPlayer::pickJaws(const Action& action) {
  std::vector<Ptr<adsk::fusion::BRepBody>> bodies = openJaws_(action.value);
  // Only the first two bodies are used; further ones are ignored without an error.
  if (bodies.size() > 2) bodies.resize(2);
  session_.clearSelection("selected_jaws");
  jaws_.clear();
  for (const Ptr<adsk::fusion::BRepBody>& body : bodies) {
    if (!session_.pick("selected_jaws", body))
      throw RunError(kBadUsage, action.origin + ": the dialog refused the jaw bodies of " + action.value);
    jaws_.push_back(body);
    // Reports after each body, so the status between the first and the second jaw is printed too;
    // the report that apply makes afterwards repeats nothing unchanged.
    report();
  }
}

void DialogPlayer::pickZLevel(const Action& action) {
  if (!part_) throw RunError(kNoValidOrientation, action.origin + ": no part body is picked");
  Ptr<adsk::fusion::BRepVertex> vertex = nearestVertex(part_, *parseTriple(action.value));
  if (!vertex) throw RunError(kNoValidOrientation, action.origin + ": the part has no vertex");
  // Picks without clearing the selection first, unlike pickOnly, so earlier levels are not removed
  // here.
  if (!session_.pick("multilevel_enabled_z_levels", vertex))
    throw RunError(kBadUsage,
                   action.origin + ": the dialog refused the Z level (is --multilevel on before it?)");
}

void DialogPlayer::typeValue(const Action& action, const std::string& inputId) {
  // The unit is part of the typed text: "12.5" is entered as "12.5 mm".
  if (!session_.typeValue(inputId, action.value + " mm"))
    throw RunError(kBadUsage, action.origin + ": the dialog refused " + action.value +
                                  " mm (stock values are disabled while jaw bodies are picked)");
}

void DialogPlayer::setChecked(const Action& action, const std::string& inputId) {
  const bool wanted = *parseSwitch(action.value);
  // A missing box does not count as already set; the session is still asked, and its refusal
  // raises the error.
  Ptr<adsk::core::BoolValueCommandInput> box = session_.inputs()->itemById(inputId);
  if (box && box->value() == wanted) return;  // already so: nothing for the user to change
  if (!session_.setChecked(inputId, wanted))
    throw RunError(kBadUsage, action.origin + ": the dialog refused --" + action.word + " " + action.value);
}

bool DialogPlayer::pickOnly(const std::string& inputId, const Ptr<adsk::core::Base>& entity) {
  Ptr<adsk::core::SelectionCommandInput> selector = session_.inputs()->itemById(inputId);
  if (selector && selector->selectionCount() > 0) {
    // An entity that is already selected counts as success and is not picked again; a different
    // one is cleared first, so the new pick replaces it.
    if (selector->selection(0)->entity() == entity) return true;
    session_.clearSelection(inputId);
  }
  return session_.pick(inputId, entity);
}

std::string DialogPlayer::statusText() const {
  Ptr<adsk::core::TextBoxCommandInput> box = session_.inputs()->itemById("status_bar");
  return box ? plainText(box->formattedText()) : "";
}

double DialogPlayer::millimetres(const std::string& inputId) const {
  Ptr<adsk::core::ValueCommandInput> input = session_.inputs()->itemById(inputId);
  // The input holds centimetres. A missing input reads as 0, which the caller cannot tell from a
  // real zero.
  return input ? input->value() * kMillimetresPerCentimetre : 0.0;
}

StockValues DialogPlayer::stockValues() const {
  StockValues values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = millimetres(kStockInputs[i]);
  return values;
}

void DialogPlayer::report() {
  const std::string status = statusText();
  if (status != reportedStatus_) {
    std::string shown = status;
    // Indents continuation lines by eight spaces, the width of "status: ". The search resumes
    // behind the newline just handled, so it moves on to the next.
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1))
      shown.insert(at + 1, "        ");
    out_ << "status: " << shown << std::endl;
    // Keeps the text without the indentation, as the next comparison is with the plain status.
    reportedStatus_ = status;
  }
  const StockValues stock = stockValues();
  // The flag forces the first line out even if the values equal the initial reportedStock_.
  // Unrounded values are compared, so a change below the printed decimals still prints a line.
  if (!stockReported_ || stock != reportedStock_) {
    out_ << "jaw stock (mm):";
    for (size_t i = 0; i < stock.size(); ++i)
      out_ << (i ? ", " : " ") << kStockNames[i] << " " << formatMillimetres(stock[i]);
    out_ << std::endl;
    reportedStock_ = stock;
    stockReported_ = true;
  }
}

}  // namespace clampwright
