// The inputs of a command dialog: the adders with the host's checks, lookup
// by id through groups, and each kind's own state.
#include <adsk/core/ValueInput.h>

#include <algorithm>

#include "core/faults.h"
#include "ui/command_impl.h"
#include "ui/command_inputs_impl.h"
#include "ui/length_expression.h"
#include "ui/selection_filters.h"

namespace adsk {
namespace detail {
namespace {

// The adders and the lookup by id answer to a fault named after the
// operation, and to one named after the operation and the input's id
// ("CommandInputs::addValueInput:jp_x"), so that a test can refuse one input
// of a dialog.
bool inputFault(const char* operation, const std::string& id) {
  // The plain name is asked first, so a fault set on it hits the operation for every id. The
  // joined string is a temporary that lives until the call has returned, which keeps its c_str()
  // valid.
  return faultInjected(operation) || faultInjected((std::string(operation) + ":" + id).c_str());
}

}  // namespace

core::Ptr<core::CommandInput> CommandInputsImpl::item(size_t index) const {
  return index < items_.size() ? items_[index] : nullptr;
}

core::Ptr<core::CommandInput> CommandInputsImpl::itemById(const std::string& id) const {
  // The fault is tested here and not in find, so the recursion through groups and the duplicate
  // check in append never trip it.
  if (inputFault("CommandInputs::itemById", id)) return nullptr;
  return find(id);
}

core::Ptr<core::Command> CommandInputsImpl::command() const { return core::Ptr<core::Command>(command_); }

// Depth first from this collection downwards; it does not look in the parent or in sibling groups.
// To search the whole dialog, start from the command's top collection, as append does through
// findInput.
core::Ptr<core::CommandInput> CommandInputsImpl::find(const std::string& id) const {
  for (const core::Ptr<core::CommandInput>& input : items_) {
    if (input->id() == id) return input;
    if (const auto* group = dynamic_cast<const GroupCommandInputImpl*>(input.get()))
      if (core::Ptr<core::CommandInput> found = group->childList().find(id)) return found;
  }
  return nullptr;
}

void CommandInputsImpl::collect(std::vector<core::Ptr<core::CommandInput>>& inputs) const {
  for (const core::Ptr<core::CommandInput>& input : items_) {
    // A group goes in before its children: an input A, a group G holding B and C, then D come out
    // as A, G, B, C, D.
    inputs.push_back(input);
    if (const auto* group = dynamic_cast<const GroupCommandInputImpl*>(input.get()))
      group->childList().collect(inputs);
  }
}

void CommandInputsImpl::detach() {
  // detach is virtual, so a group passes the call on to its own children. The cast to a reference
  // throws if an item is not an InputState; append keeps to that by making only the input classes
  // of this module.
  for (const core::Ptr<core::CommandInput>& input : items_) dynamic_cast<InputState&>(*input).detach();
  command_ = nullptr;
  group_ = nullptr;
}

// Ids are unique across the whole command, groups included.
template <class Impl, class... Args>
core::Ptr<Impl> CommandInputsImpl::append(const char* operation, const std::string& id,
                                          const std::string& name, Args&&... args) {
  // command_ must be tested before findInput goes through it, since a detached collection has
  // none. The search covers the whole command, so an id used inside one group is refused in
  // another group too.
  if (inputFault(operation, id) || !command_ || id.empty() || command_->findInput(id)) return nullptr;
  core::Ptr<Impl> input = make<Impl>(command_, group_, id, name, std::forward<Args>(args)...);
  items_.push_back(input);
  return input;
}

core::Ptr<core::TextBoxCommandInput> CommandInputsImpl::addTextBoxCommandInput(
    const std::string& id, const std::string& name, const std::string& formattedText, int numRows,
    bool isReadOnly) {
  return append<TextBoxCommandInputImpl>("CommandInputs::addTextBoxCommandInput", id, name, formattedText,
                                         numRows, isReadOnly);
}

core::Ptr<core::SelectionCommandInput> CommandInputsImpl::addSelectionInput(
    const std::string& id, const std::string& name, const std::string& commandPrompt) {
  return append<SelectionCommandInputImpl>("CommandInputs::addSelectionInput", id, name, commandPrompt);
}

core::Ptr<core::GroupCommandInput> CommandInputsImpl::addGroupCommandInput(const std::string& id,
                                                                           const std::string& name) {
  return append<GroupCommandInputImpl>("CommandInputs::addGroupCommandInput", id, name, command_);
}

core::Ptr<core::ValueCommandInput> CommandInputsImpl::addValueInput(
    const std::string& id, const std::string& name, const std::string& unitType,
    const core::Ptr<core::ValueInput>& initialValue) {
  // Tested before append because initialValue is dereferenced in the call below. A null value or a
  // unit that the conversion does not know adds nothing to the dialog.
  if (!initialValue || !unitsPerCentimetre(unitType)) return nullptr;
  return append<ValueCommandInputImpl>("CommandInputs::addValueInput", id, name, unitType, *initialValue);
}

core::Ptr<core::BoolValueCommandInput> CommandInputsImpl::addBoolValueInput(const std::string& id,
                                                                            const std::string& name,
                                                                            bool isCheckBox,
                                                                            const std::string& resourceFolder,
                                                                            bool initialValue) {
  return append<BoolValueCommandInputImpl>("CommandInputs::addBoolValueInput", id, name, isCheckBox,
                                           resourceFolder, initialValue);
}

core::Ptr<core::Base> SelectionImpl::entity() const {
  if (faultInjected("Selection::entity")) return nullptr;
  return entity_;
}

bool SelectionCommandInputImpl::addSelectionFilter(const std::string& filter) {
  if (!isValid() || !isSelectionFilter(filter)) return false;
  // A repeated filter still answers true but is stored once.
  if (std::find(filters_.begin(), filters_.end(), filter) == filters_.end()) filters_.push_back(filter);
  return true;
}

bool SelectionCommandInputImpl::setSelectionLimits(int minimum, int maximum) {
  // A maximum of 0 means no upper limit, so (2, 0) is accepted while (3, 2) is refused. Picks
  // already held are not checked against new limits.
  if (!isValid() || minimum < 0 || maximum < 0 || (maximum != 0 && maximum < minimum)) return false;
  minimum_ = minimum, maximum_ = maximum;
  return true;
}

core::Ptr<core::Selection> SelectionCommandInputImpl::selection(size_t index) const {
  if (faultInjected("SelectionCommandInput::selection") || index >= selections_.size()) return nullptr;
  return selections_[index];
}

bool SelectionCommandInputImpl::isPicked(const core::Ptr<core::Base>& entity) const {
  // Compares with picked() and not entity(), so an injected fault on entity() cannot hide a pick
  // that is held.
  return std::any_of(selections_.begin(), selections_.end(),
                     [&entity](const core::Ptr<SelectionImpl>& held) { return held->picked() == entity; });
}

bool SelectionCommandInputImpl::canHold(const core::Ptr<core::Base>& entity) const {
  return isValid() && entity && entity->isValid() && !isPicked(entity);
}

bool SelectionCommandInputImpl::addSelection(const core::Ptr<core::Base>& entity) {
  return !faultInjected("SelectionCommandInput::addSelection") && pick(entity);
}

bool SelectionCommandInputImpl::pick(const core::Ptr<core::Base>& entity) {
  if (!canHold(entity)) return false;
  // An entity needs to pass just one of the filters. With no filters any_of gives false, so pick
  // refuses everything until a filter has been added.
  const bool passes = std::any_of(filters_.begin(), filters_.end(), [&entity](const std::string& filter) {
    return passesSelectionFilter(filter, entity);
  });
  // With the default maximum of 1, a second pick is refused until the first is removed. The cast
  // cannot wrap, because setSelectionLimits turns negative limits away.
  const bool full = maximum_ != 0 && selections_.size() >= static_cast<size_t>(maximum_);
  return passes && !full && forcePick(entity);
}

bool SelectionCommandInputImpl::forcePick(const core::Ptr<core::Base>& entity) {
  // Repeats the test made in pick because this is also called directly. Besides an entity already
  // picked, it refuses a null or invalid entity and any pick on a detached input.
  if (!canHold(entity)) return false;
  selections_.push_back(make<SelectionImpl>(entity));
  return true;
}

bool SelectionCommandInputImpl::clearSelection() {
  if (!isValid()) return false;
  // The minimum is not consulted, so the input may hold fewer picks than its limits ask for.
  selections_.clear();
  return true;
}

bool SelectionCommandInputImpl::removeSelection(const core::Ptr<core::Base>& entity) {
  auto held =
      std::find_if(selections_.begin(), selections_.end(),
                   [&entity](const core::Ptr<SelectionImpl>& pick) { return pick->picked() == entity; });
  if (!isValid() || held == selections_.end()) return false;
  // Later picks move down one place, so indexes passed to selection() before this call may now
  // mean another pick.
  selections_.erase(held);
  return true;
}

core::Ptr<core::CommandInputs> GroupCommandInputImpl::children() const {
  if (!isValid() || faultInjected("GroupCommandInput::children")) return nullptr;
  return children_;
}

// Detaches the children as well as the group itself, since they hold their own pointers to the
// command and to this group. children_ is kept, but children() answers null from then on.
void GroupCommandInputImpl::detach() {
  children_->detach();
  InputState::detach();
}

// expression_ is built from value_ and unitType_, so those two must stay declared before it in the
// class: members are initialised in declaration order. Text supplied with the initial value is
// kept as written and is not parsed here; without any, the text is formatted from the number.
ValueCommandInputImpl::ValueCommandInputImpl(core::Command* command, core::CommandInput* group,
                                             std::string id, std::string name, std::string unitType,
                                             const core::ValueInput& initialValue)
    : CommandInputImpl(command, group, std::move(id), std::move(name)),
      unitType_(std::move(unitType)),
      value_(initialValue.realValue()),
      expression_(initialValue.stringValue().empty() ? formatLengthExpression(value_, unitType_)
                                                     : initialValue.stringValue()) {}

bool ValueCommandInputImpl::value(double value) {
  if (!isValid()) return false;
  value_ = value;
  // The text is rewritten with the number so the two agree, which discards whatever expression was
  // typed before. The number is in centimetres whatever the unit type: 2.5 on an input in mm means
  // 25 mm.
  expression_ = formatLengthExpression(value, unitType_);
  return true;
}

bool ValueCommandInputImpl::expression(const std::string& value) {
  const std::optional<double> centimetres = parseLengthExpression(value, unitType_);
  // Text that does not parse leaves both the old value and the old expression in place. On success
  // the text is stored exactly as given, not reformatted, while value_ takes the length in
  // centimetres, so a length of 10 mm is held as 1.
  if (!isValid() || !centimetres) return false;
  value_ = *centimetres;
  expression_ = value;
  return true;
}

}  // namespace detail
}  // namespace adsk
