// Command definitions and the commands they start.
//
// Starting a definition makes a new command with an empty dialog and raises
// the definition's commandCreated event with it; the handlers then fill the
// dialog and attach to the command's own events. The stand-in's side raises
// those events as the user works the dialog (see adsk/host/DialogSession.h).
#pragma once

#include <adsk/core/CommandDefinitions.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/command_inputs_impl.h"
#include "ui/events_impl.h"
#include "ui/id_collection.h"

namespace adsk {
namespace detail {

class CommandImpl : public Object<core::Command> {
 public:
  explicit CommandImpl(core::Ptr<core::CommandDefinition> definition);
  ~CommandImpl() override;

  core::Ptr<core::CommandDefinition> parentCommandDefinition() const override { return definition_; }
  core::Ptr<core::CommandInputs> commandInputs() const override;
  core::Ptr<core::CommandEvent> execute() const override;
  core::Ptr<core::InputChangedEvent> inputChanged() const override;
  core::Ptr<core::ValidateInputsEvent> validateInputs() const override;
  core::Ptr<core::CommandEvent> destroy() const override;
  bool setDialogInitialSize(int width, int height) override;
  bool setDialogMinimumSize(int width, int height) override;

  // The stand-in's side.
  CommandInputsImpl& inputList() const { return *inputs_; }
  core::Ptr<core::CommandInput> findInput(const std::string& id) const { return inputs_->find(id); }
  // Each raise calls the handlers of one event; raiseValidateInputs answers
  // whether they allow OK.
  void raiseInputChanged(const core::Ptr<core::CommandInput>& input);
  bool raiseValidateInputs();
  void raiseExecute();
  void raiseDestroy();
  // What the handlers of this command's events let out, in order.
  std::vector<std::string>& handlerFailures() { return failures_; }
  std::optional<std::pair<int, int>> dialogInitialSize() const { return initialSize_; }
  std::optional<std::pair<int, int>> dialogMinimumSize() const { return minimumSize_; }

 private:
  core::Ptr<core::CommandDefinition> definition_;
  core::Ptr<CommandInputsImpl> inputs_;
  core::Ptr<CommandEventImpl> execute_;
  core::Ptr<InputChangedEventImpl> inputChanged_;
  core::Ptr<ValidateInputsEventImpl> validateInputs_;
  core::Ptr<CommandEventImpl> destroy_;
  std::optional<std::pair<int, int>> initialSize_;
  std::optional<std::pair<int, int>> minimumSize_;
  std::vector<std::string> failures_;
};

class CommandDefinitionImpl : public Object<core::CommandDefinition> {
 public:
  CommandDefinitionImpl(std::string id, std::string name, std::string tooltip, std::string resourceFolder,
                        const SharedList<core::CommandDefinition>& definitions);

  bool isValid() const override { return !definitions_.expired(); }
  std::string id() const override { return id_; }
  std::string name() const override { return name_; }
  std::string tooltip() const override { return tooltip_; }
  std::string resourceFolder() const override { return resourceFolder_; }
  core::Ptr<core::CommandCreatedEvent> commandCreated() const override;
  bool deleteMe() override;

  // The stand-in's side: the user starts the command. Null for a deleted
  // definition.
  core::Ptr<CommandImpl> start();

 private:
  std::string id_;
  std::string name_;
  std::string tooltip_;
  std::string resourceFolder_;
  core::Ptr<CommandCreatedEventImpl> commandCreated_;
  // Weak: the host's list holds the definition; empty once deleted.
  std::weak_ptr<std::vector<core::Ptr<core::CommandDefinition>>> definitions_;
};

class CommandDefinitionsImpl : public IdListCollection<core::CommandDefinitions, core::CommandDefinition> {
 public:
  explicit CommandDefinitionsImpl(SharedList<core::CommandDefinition> definitions)
      : IdListCollection(std::move(definitions), "CommandDefinitions::itemById") {}
  core::Ptr<core::CommandDefinition> addButtonDefinition(const std::string& id, const std::string& name,
                                                         const std::string& tooltip,
                                                         const std::string& resourceFolder) override;
};

}  // namespace detail
}  // namespace adsk
