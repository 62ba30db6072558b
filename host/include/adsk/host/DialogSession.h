// The host's side of a command dialog, as a user works it.
//
// A session starts a command definition's command (its commandCreated event
// builds the dialog), then makes the user's changes one at a time, each
// raising one inputChanged event with the changed input: a pick, a pick
// taken back, a cleared selection, a typed value, a ticked or cleared box.
// Hidden or disabled inputs (or inputs in a hidden or disabled group) cannot
// be changed, just as in the host; faults injected for the add-in's calls
// do not touch the user's changes. As the host keeps its OK button up to
// date, the validateInputs event is raised once the dialog is built, after
// every change, and again when OK is pressed; OK is refused when that last
// answer is no, and otherwise raises execute, then destroy. Cancel raises
// destroy. A selection's minimum count is not enforced by OK.
//
// What the handlers let out of notify is caught, as the host does: it is
// kept in handlerFailures() and shown to the user in a message box, and the
// dialog goes on (OK still closes it). A session dropped while open raises
// nothing.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/core/Command.h>
#include <adsk/core/CommandDefinitions.h>
#include <adsk/core/CommandInputs.h>
#include <adsk/core/SelectionCommandInput.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace adsk {
namespace host {

class DialogSession {
 public:
  // Starts the command of the running host's definition with this id.
  explicit DialogSession(const std::string& commandId);
  explicit DialogSession(const core::Ptr<core::CommandDefinition>& definition);

  // Started, and neither OK'd nor cancelled.
  bool isOpen() const { return open_; }
  // Empty when no command was started.
  core::Ptr<core::Command> command() const { return command_; }
  core::Ptr<core::CommandInputs> inputs() const;

  // The user's changes; each answers false, and raises nothing, when the
  // dialog is closed, the input is missing, of another kind, hidden or
  // disabled, or the host refuses the change (a pick that passes no filter,
  // a full selection, an unparsable value, a box already in that state).
  bool pick(const std::string& inputId, const core::Ptr<core::Base>& entity);
  // A pick as a script on the host makes it: past the selection's filters
  // and limits, so a selector may end up holding more picks, or other kinds
  // of entity, than the user could give it. Raises the one inputChanged
  // event; false, raising nothing, when the dialog is closed, the input
  // cannot be changed, or the entity is empty or picked already.
  bool forcePick(const std::string& inputId, const core::Ptr<core::Base>& entity);
  bool unpick(const std::string& inputId, const core::Ptr<core::Base>& entity);
  bool clearSelection(const std::string& inputId);
  bool typeValue(const std::string& inputId, const std::string& expression);
  bool setChecked(const std::string& inputId, bool value);

  // What the user sees of an input: shown (it and every group around it
  // visible) and enabled (it and every group around it enabled); false for
  // a missing input.
  bool isShown(const std::string& inputId) const;
  bool isEnabled(const std::string& inputId) const;
  // Whether the OK button is enabled: the last validation's answer.
  bool isOKEnabled() const { return open_ && okEnabled_; }

  // Raises validateInputs; whether the handlers allow OK.
  bool validate();
  // False, and nothing raised, when the dialog is closed or OK is not allowed.
  bool pressOK();
  void cancel();

  // What the handlers let out, in order, each as "event: message".
  std::vector<std::string> handlerFailures() const;

 private:
  // The input when the user can change it now.
  core::Ptr<core::CommandInput> changeable(const std::string& inputId) const;
  bool changed(const core::Ptr<core::CommandInput>& input);

  core::Ptr<core::Command> command_;
  bool open_ = false;
  // The answer of the last validation.
  bool okEnabled_ = false;
};

// What the host knows of a dialog that its programming interface does not
// tell: a selection's filters and limits (minimum, maximum), the sizes set
// for the dialog (width, height), and how many handlers an event holds.
std::vector<std::string> selectionFilters(const core::Ptr<core::SelectionCommandInput>& input);
std::pair<int, int> selectionLimits(const core::Ptr<core::SelectionCommandInput>& input);
std::optional<std::pair<int, int>> dialogInitialSize(const core::Ptr<core::Command>& command);
std::optional<std::pair<int, int>> dialogMinimumSize(const core::Ptr<core::Command>& command);
size_t handlerCount(const core::Ptr<core::Base>& event);

}  // namespace host
}  // namespace adsk
