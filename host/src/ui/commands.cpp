// Command definitions, commands and the raising of their events.
#include <algorithm>

#include "ui/command_impl.h"

namespace adsk {
namespace detail {

// Builds the input collection and one event object for each stage of the dialog, all living as
// long as the command keeps its handles. The second string is the name a fault is injected under,
// so a fault on "CommandEvent::add" refuses handlers on both execute and destroy.
CommandImpl::CommandImpl(core::Ptr<core::CommandDefinition> definition)
    : definition_(std::move(definition)),
      inputs_(make<CommandInputsImpl>(this, nullptr)),
      execute_(make<CommandEventImpl>("execute", "CommandEvent::add")),
      inputChanged_(make<InputChangedEventImpl>("inputChanged", "InputChangedEvent::add")),
      validateInputs_(make<ValidateInputsEventImpl>("validateInputs", "ValidateInputsEvent::add")),
      destroy_(make<CommandEventImpl>("destroy", "CommandEvent::add")) {}

// Callers may still hold inputs and collections of the dialog.
CommandImpl::~CommandImpl() { inputs_->detach(); }

core::Ptr<core::CommandInputs> CommandImpl::commandInputs() const {
  if (faultInjected("Command::commandInputs")) return nullptr;
  return inputs_;
}

// Hands out the same event object on each call, so a handler added through one handle is there
// when raiseExecute runs. The raise methods use the members directly, so a fault injected here
// does not stop the event itself.
core::Ptr<core::CommandEvent> CommandImpl::execute() const {
  if (faultInjected("Command::execute")) return nullptr;
  return execute_;
}

core::Ptr<core::InputChangedEvent> CommandImpl::inputChanged() const {
  if (faultInjected("Command::inputChanged")) return nullptr;
  return inputChanged_;
}

core::Ptr<core::ValidateInputsEvent> CommandImpl::validateInputs() const {
  if (faultInjected("Command::validateInputs")) return nullptr;
  return validateInputs_;
}

core::Ptr<core::CommandEvent> CommandImpl::destroy() const {
  if (faultInjected("Command::destroy")) return nullptr;
  return destroy_;
}

// Zero is accepted and a negative side is refused, which leaves the earlier size as it was: after
// 300 by 400, a call with -1 by 400 returns false and 300 by 400 stays.
bool CommandImpl::setDialogInitialSize(int width, int height) {
  if (faultInjected("Command::setDialogInitialSize") || width < 0 || height < 0) return false;
  initialSize_ = std::make_pair(width, height);
  return true;
}

// The minimum is not compared with the initial size, so whoever reads the two has to settle a
// minimum larger than the initial size.
bool CommandImpl::setDialogMinimumSize(int width, int height) {
  if (faultInjected("Command::setDialogMinimumSize") || width < 0 || height < 0) return false;
  minimumSize_ = std::make_pair(width, height);
  return true;
}

// The arguments name the collection that holds the input, which for an
// input inside a group is the group's children, as in the host.
void CommandImpl::raiseInputChanged(const core::Ptr<core::CommandInput>& input) {
  // Starts from the dialog's top-level inputs, which stay the answer for an input without a parent
  // group. The input itself must not be null, as it is dereferenced next.
  core::Ptr<core::CommandInputs> holder = inputs_;
  if (core::Ptr<core::GroupCommandInput> group = input->parentCommandInput())
    holder = core::Ptr<core::CommandInputs>(&implOf<GroupCommandInputImpl>(group)->childList());
  inputChanged_->raise(make<InputChangedEventArgsImpl>(input, holder), failures_);
}

bool CommandImpl::raiseValidateInputs() {
  // The arguments start out valid, so a command without validateInputs handlers passes. Handlers
  // share this one object and the last write wins: if the first sets false and the second sets
  // true, the result is true.
  core::Ptr<ValidateInputsEventArgsImpl> args = make<ValidateInputsEventArgsImpl>(inputs_);
  validateInputs_->raise(args, failures_);
  return args->areInputsValid();
}

void CommandImpl::raiseExecute() { execute_->raise(make<CommandEventArgsImpl>(this), failures_); }
void CommandImpl::raiseDestroy() { destroy_->raise(make<CommandEventArgsImpl>(this), failures_); }

CommandDefinitionImpl::CommandDefinitionImpl(std::string id, std::string name, std::string tooltip,
                                             std::string resourceFolder,
                                             const SharedList<core::CommandDefinition>& definitions)
    : id_(std::move(id)),
      name_(std::move(name)),
      tooltip_(std::move(tooltip)),
      resourceFolder_(std::move(resourceFolder)),
      commandCreated_(make<CommandCreatedEventImpl>("commandCreated", "CommandCreatedEvent::add")),
      definitions_(definitions) {}

core::Ptr<core::CommandCreatedEvent> CommandDefinitionImpl::commandCreated() const {
  if (!isValid() || faultInjected("CommandDefinition::commandCreated")) return nullptr;
  return commandCreated_;
}

bool CommandDefinitionImpl::deleteMe() {
  // Locking keeps the list alive through the erase; a second call finds nothing to lock and
  // returns false.
  SharedList<core::CommandDefinition> definitions = definitions_.lock();
  if (!definitions || faultInjected("CommandDefinition::deleteMe")) return false;
  // Cleared before the erase, since the list may hold the last handle to this definition and no
  // member may be touched after that.
  definitions_.reset();
  definitions->erase(
      std::remove_if(definitions->begin(), definitions->end(),
                     [this](const core::Ptr<core::CommandDefinition>& held) { return held.get() == this; }),
      definitions->end());
  return true;
}

core::Ptr<CommandImpl> CommandDefinitionImpl::start() {
  if (!isValid()) return nullptr;
  core::Ptr<CommandImpl> command = make<CommandImpl>(this);
  // Handlers receive the command here, before the caller does, so they can add inputs and handlers
  // first. Their failures go into the new command's own list, and the command is returned even if
  // one threw.
  commandCreated_->raise(make<CommandCreatedEventArgsImpl>(command), command->handlerFailures());
  return command;
}

core::Ptr<core::CommandDefinition> CommandDefinitionsImpl::addButtonDefinition(
    const std::string& id, const std::string& name, const std::string& tooltip,
    const std::string& resourceFolder) {
  // Ids are unique within the list: adding the same id twice gives null the second time and leaves
  // the first definition in place.
  if (faultInjected("CommandDefinitions::addButtonDefinition") || id.empty() || findById(items(), id))
    return nullptr;
  core::Ptr<CommandDefinitionImpl> definition =
      make<CommandDefinitionImpl>(id, name, tooltip, resourceFolder, items());
  items()->push_back(definition);
  return definition;
}

}  // namespace detail
}  // namespace adsk
