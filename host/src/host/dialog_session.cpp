// The host's side of a command dialog: starting the command and making the
// user's changes through the stand-in's own access to the dialog, so that no
// fault injected for the add-in's calls changes what the user does.
#include <adsk/host/DialogSession.h>

#include "ui/command_impl.h"
#include "ui/id_collection.h"
#include "ui/user_interface_impl.h"

namespace adsk {
namespace host {
namespace {

core::Ptr<core::CommandDefinition> runningDefinition(const std::string& commandId) {
  detail::UserInterfaceImpl* ui = detail::runningUserInterface();
  return ui ? detail::findById(ui->definitionList(), commandId) : nullptr;
}

// Dereferences unchecked, so a command must be held: callers test command_ or open_ first, or come
// through changeable(), and the constructor sets open_ only when command_ is not null.
detail::CommandImpl& commandOf(const core::Ptr<core::Command>& command) {
  return *detail::implOf<detail::CommandImpl>(command);
}

// Whether the input and every group around it pass the test.
template <class Test>
bool throughGroups(core::Ptr<core::CommandInput> input, Test test) {
  // Without this test a null input would skip the loop and pass, and an id that finds nothing
  // would count as shown and enabled.
  if (!input) return false;
  // Walks outward from the input to its outermost group and stops at the first failure: a visible
  // input in a hidden group fails at its second step.
  for (; input; input = input->parentCommandInput())
    if (!test(*input)) return false;
  return true;
}

bool shown(const core::CommandInput& input) { return input.isVisible(); }
bool enabled(const core::CommandInput& input) { return input.isEnabled(); }

// A user reaches an input only when it and every group around it are shown
// and enabled.
bool reachable(const core::Ptr<core::CommandInput>& input) {
  return throughGroups(input, [](const core::CommandInput& i) { return shown(i) && enabled(i); });
}

// The selection behind an input, whose picks the session makes past the
// faults injected for the add-in's calls; null for another kind of input.
detail::SelectionCommandInputImpl* selectionOf(const core::Ptr<core::CommandInput>& input) {
  return detail::implOf<detail::SelectionCommandInputImpl>(input);
}

}  // namespace

DialogSession::DialogSession(const std::string& commandId) : DialogSession(runningDefinition(commandId)) {}

// A definition that yields no implementation, or a start that yields no command, leaves the
// session closed, and later edits then return false.
DialogSession::DialogSession(const core::Ptr<core::CommandDefinition>& definition) {
  auto* started = detail::implOf<detail::CommandDefinitionImpl>(definition);
  if (!started) return;
  command_ = started->start();
  open_ = command_ != nullptr;
  // Validates once before any change, so that okEnabled_ reflects the inputs as the command first
  // set them up.
  if (open_) validate();
}

// Tests command_ rather than open_, so the inputs can still be read after OK or cancel.
core::Ptr<core::CommandInputs> DialogSession::inputs() const {
  return command_ ? core::Ptr<core::CommandInputs>(&commandOf(command_).inputList()) : nullptr;
}

// The gate that the edits below pass through: a closed session, an unknown id and an unreachable
// input all come back as null, which each edit turns into false.
core::Ptr<core::CommandInput> DialogSession::changeable(const std::string& inputId) const {
  if (!open_) return nullptr;
  core::Ptr<core::CommandInput> input = commandOf(command_).findInput(inputId);
  return reachable(input) ? input : nullptr;
}

// The change is raised before validating, so that validation sees whatever the change handlers did
// to other inputs. The constant true lets the call end the && chains of the edits, where it runs
// only once the edit itself has succeeded.
bool DialogSession::changed(const core::Ptr<core::CommandInput>& input) {
  commandOf(command_).raiseInputChanged(input);
  validate();
  return true;
}

bool DialogSession::isShown(const std::string& inputId) const {
  return command_ && throughGroups(commandOf(command_).findInput(inputId), shown);
}

bool DialogSession::isEnabled(const std::string& inputId) const {
  return command_ && throughGroups(commandOf(command_).findInput(inputId), enabled);
}

// The selection is a raw pointer taken from input, which therefore stays in a local variable until
// the change has been raised.
bool DialogSession::pick(const std::string& inputId, const core::Ptr<core::Base>& entity) {
  core::Ptr<core::CommandInput> input = changeable(inputId);
  detail::SelectionCommandInputImpl* selection = selectionOf(input);
  return selection && selection->pick(entity) && changed(input);
}

// Skips nothing of the gate: the input must still be reachable, and only the call on the selection
// differs from pick().
bool DialogSession::forcePick(const std::string& inputId, const core::Ptr<core::Base>& entity) {
  core::Ptr<core::CommandInput> input = changeable(inputId);
  detail::SelectionCommandInputImpl* selection = selectionOf(input);
  return selection && selection->forcePick(entity) && changed(input);
}

bool DialogSession::unpick(const std::string& inputId, const core::Ptr<core::Base>& entity) {
  core::Ptr<core::CommandInput> input = changeable(inputId);
  detail::SelectionCommandInputImpl* selection = selectionOf(input);
  return selection && selection->removeSelection(entity) && changed(input);
}

// Clearing an empty selection counts as no change: it returns false and raises nothing.
bool DialogSession::clearSelection(const std::string& inputId) {
  core::Ptr<core::SelectionCommandInput> input = changeable(inputId);
  return input && input->selectionCount() > 0 && input->clearSelection() && changed(input);
}

// The text is not compared with the present expression, so retyping the same one raises the change
// again if the setter returns true.
bool DialogSession::typeValue(const std::string& inputId, const std::string& expression) {
  core::Ptr<core::ValueCommandInput> input = changeable(inputId);
  return input && input->expression(expression) && changed(input);
}

// Setting true on a box that is already true returns false and raises no event, since a user's
// click always flips the value.
bool DialogSession::setChecked(const std::string& inputId, bool value) {
  core::Ptr<core::BoolValueCommandInput> input = changeable(inputId);
  return input && input->value() != value && input->value(value) && changed(input);
}

// Asks the command afresh and keeps the answer in okEnabled_; on a closed session it returns false
// and leaves the last answer as it was.
bool DialogSession::validate() {
  if (!open_) return false;
  okEnabled_ = commandOf(command_).raiseValidateInputs();
  return okEnabled_;
}

// Validates again instead of relying on okEnabled_, as inputs may have changed outside the
// session's edits. True means that execute was raised, not that its handlers succeeded.
bool DialogSession::pressOK() {
  if (!validate()) return false;
  // Closed before the events go out, so a handler that calls back into the session can neither
  // edit inputs nor press OK a second time.
  open_ = false;
  commandOf(command_).raiseExecute();
  commandOf(command_).raiseDestroy();
  return true;
}

// Raises destroy without execute. After pressOK() or an earlier cancel it does nothing, so the
// session raises destroy at most once.
void DialogSession::cancel() {
  if (!open_) return;
  open_ = false;
  commandOf(command_).raiseDestroy();
}

// Still answers after the dialog has closed, which is when failures from execute and destroy can
// be read.
std::vector<std::string> DialogSession::handlerFailures() const {
  return command_ ? commandOf(command_).handlerFailures() : std::vector<std::string>{};
}

std::vector<std::string> selectionFilters(const core::Ptr<core::SelectionCommandInput>& input) {
  auto* selection = detail::implOf<detail::SelectionCommandInputImpl>(input);
  return selection ? selection->filters() : std::vector<std::string>{};
}

std::pair<int, int> selectionLimits(const core::Ptr<core::SelectionCommandInput>& input) {
  auto* selection = detail::implOf<detail::SelectionCommandInputImpl>(input);
  return selection ? selection->limits() : std::pair<int, int>{0, 0};
}

// An empty optional comes back both when there is no command implementation and when the command
// itself reports no size.
std::optional<std::pair<int, int>> dialogInitialSize(const core::Ptr<core::Command>& command) {
  auto* impl = detail::implOf<detail::CommandImpl>(command);
  return impl ? impl->dialogInitialSize() : std::nullopt;
}

std::optional<std::pair<int, int>> dialogMinimumSize(const core::Ptr<core::Command>& command) {
  auto* impl = detail::implOf<detail::CommandImpl>(command);
  return impl ? impl->dialogMinimumSize() : std::nullopt;
}

// Zero covers a null pointer, an object that is not an event, and an event without handlers.
size_t handlerCount(const core::Ptr<core::Base>& event) {
  const auto* state = dynamic_cast<const detail::EventState*>(event.get());
  return state ? state->handlerCount() : 0;
}

}  // namespace host
}  // namespace adsk
