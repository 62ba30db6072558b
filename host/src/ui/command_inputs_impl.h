// The inputs of a command dialog and the collections that hold them.
//
// A command owns its top collection; a group owns the collection of its
// children. Inputs and collections point back to their command and group
// without owning them; when the command ends it cuts them all loose, and
// from then on they answer isValid() false and refuse every change.
#pragma once

#include <adsk/core/BoolValueCommandInput.h>
#include <adsk/core/Command.h>
#include <adsk/core/CommandInputs.h>
#include <adsk/core/GroupCommandInput.h>
#include <adsk/core/SelectionCommandInput.h>
#include <adsk/core/TextBoxCommandInput.h>
#include <adsk/core/ValueCommandInput.h>

#include <string>
#include <utility>
#include <vector>

#include "core/faults.h"
#include "core/object.h"

namespace adsk {
namespace detail {

class CommandImpl;

// What every input shares, whatever its kind.
class InputState {
 public:
  InputState(core::Command* command, core::CommandInput* group, std::string id, std::string name)
      : command_(command), group_(group), id_(std::move(id)), name_(std::move(name)) {}
  virtual ~InputState() = default;
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  // The command ended.
  virtual void detach() { command_ = nullptr, group_ = nullptr; }

 protected:
  core::Command* command_;
  core::CommandInput* group_;
  std::string id_;
  std::string name_;
  bool visible_ = true;
  bool enabled_ = true;
  bool fullWidth_ = false;
  std::string tooltip_;
};

template <class Interface>
class CommandInputImpl : public Object<Interface>, public InputState {
 public:
  using InputState::InputState;

  bool isValid() const override { return command_ != nullptr; }
  std::string id() const override { return id_; }
  std::string name() const override { return name_; }
  core::Ptr<core::Command> parentCommand() const override {
    if (faultInjected("CommandInput::parentCommand")) return nullptr;
    return core::Ptr<core::Command>(command_);
  }
  core::Ptr<core::CommandInput> parentCommandInput() const override {
    return core::Ptr<core::CommandInput>(group_);
  }
  bool isVisible() const override { return visible_; }
  bool isVisible(bool value) override { return change(visible_, value); }
  bool isEnabled() const override { return enabled_; }
  bool isEnabled(bool value) override { return change(enabled_, value); }
  bool isFullWidth() const override { return fullWidth_; }
  bool isFullWidth(bool value) override { return change(fullWidth_, value); }
  std::string tooltip() const override { return tooltip_; }
  bool tooltip(const std::string& value) override { return change(tooltip_, value); }

 protected:
  template <class T>
  bool change(T& field, const T& value) {
    if (!isValid()) return false;
    field = value;
    return true;
  }
};

class CommandInputsImpl : public Object<core::CommandInputs> {
 public:
  // group is null for the command's own inputs.
  CommandInputsImpl(CommandImpl* command, core::CommandInput* group) : command_(command), group_(group) {}

  bool isValid() const override { return command_ != nullptr; }
  size_t count() const override { return items_.size(); }
  core::Ptr<core::CommandInput> item(size_t index) const override;
  core::Ptr<core::CommandInput> itemById(const std::string& id) const override;
  core::Ptr<core::Command> command() const override;

  core::Ptr<core::TextBoxCommandInput> addTextBoxCommandInput(const std::string& id, const std::string& name,
                                                              const std::string& formattedText, int numRows,
                                                              bool isReadOnly) override;
  core::Ptr<core::SelectionCommandInput> addSelectionInput(const std::string& id, const std::string& name,
                                                           const std::string& commandPrompt) override;
  core::Ptr<core::GroupCommandInput> addGroupCommandInput(const std::string& id,
                                                          const std::string& name) override;
  core::Ptr<core::ValueCommandInput> addValueInput(const std::string& id, const std::string& name,
                                                   const std::string& unitType,
                                                   const core::Ptr<core::ValueInput>& initialValue) override;
  core::Ptr<core::BoolValueCommandInput> addBoolValueInput(const std::string& id, const std::string& name,
                                                           bool isCheckBox, const std::string& resourceFolder,
                                                           bool initialValue) override;

  // The stand-in's side.
  // The input with this id here or inside a group held here; no fault
  // injection.
  core::Ptr<core::CommandInput> find(const std::string& id) const;
  // Every input here and inside the groups, depth first in dialog order.
  void collect(std::vector<core::Ptr<core::CommandInput>>& inputs) const;
  void detach();

 private:
  // The new input after the host's checks: the adder's fault, a free id.
  template <class Impl, class... Args>
  core::Ptr<Impl> append(const char* operation, const std::string& id, const std::string& name,
                         Args&&... args);

  CommandImpl* command_;
  core::CommandInput* group_;
  std::vector<core::Ptr<core::CommandInput>> items_;
};

class TextBoxCommandInputImpl : public CommandInputImpl<core::TextBoxCommandInput> {
 public:
  TextBoxCommandInputImpl(core::Command* command, core::CommandInput* group, std::string id, std::string name,
                          std::string formattedText, int numRows, bool isReadOnly)
      : CommandInputImpl(command, group, std::move(id), std::move(name)),
        formattedText_(std::move(formattedText)),
        numRows_(numRows),
        readOnly_(isReadOnly) {}
  std::string formattedText() const override { return formattedText_; }
  bool formattedText(const std::string& value) override { return change(formattedText_, value); }
  int numRows() const override { return numRows_; }
  bool isReadOnly() const override { return readOnly_; }

 private:
  std::string formattedText_;
  int numRows_;
  bool readOnly_;
};

class SelectionImpl : public Object<core::Selection> {
 public:
  explicit SelectionImpl(core::Ptr<core::Base> entity) : entity_(std::move(entity)) {}
  core::Ptr<core::Base> entity() const override;

  // The stand-in's side: no fault injection.
  const core::Ptr<core::Base>& picked() const { return entity_; }

 private:
  core::Ptr<core::Base> entity_;
};

class SelectionCommandInputImpl : public CommandInputImpl<core::SelectionCommandInput> {
 public:
  SelectionCommandInputImpl(core::Command* command, core::CommandInput* group, std::string id,
                            std::string name, std::string commandPrompt)
      : CommandInputImpl(command, group, std::move(id), std::move(name)),
        commandPrompt_(std::move(commandPrompt)) {}

  std::string commandPrompt() const override { return commandPrompt_; }
  bool addSelectionFilter(const std::string& filter) override;
  bool setSelectionLimits(int minimum, int maximum) override;
  size_t selectionCount() const override { return selections_.size(); }
  core::Ptr<core::Selection> selection(size_t index) const override;
  bool addSelection(const core::Ptr<core::Base>& entity) override;
  bool clearSelection() override;

  // The stand-in's side, past injected faults.
  // The user's pick: false when the entity passes no filter, the selection
  // is full, or the entity is picked already.
  bool pick(const core::Ptr<core::Base>& entity);
  // A script's pick, which filters and limits do not bound; false only when
  // the entity is picked already.
  bool forcePick(const core::Ptr<core::Base>& entity);
  // Takes one pick back; false when the entity is not picked.
  bool removeSelection(const core::Ptr<core::Base>& entity);
  const std::vector<std::string>& filters() const { return filters_; }
  std::pair<int, int> limits() const { return {minimum_, maximum_}; }

 private:
  bool isPicked(const core::Ptr<core::Base>& entity) const;
  // Whether the entity may be added at all: a live input and entity, not
  // picked yet.
  bool canHold(const core::Ptr<core::Base>& entity) const;

  std::string commandPrompt_;
  std::vector<std::string> filters_;
  // The host's default: exactly one pick.
  int minimum_ = 1;
  int maximum_ = 1;
  std::vector<core::Ptr<SelectionImpl>> selections_;
};

class GroupCommandInputImpl : public CommandInputImpl<core::GroupCommandInput> {
 public:
  // owner is the command again, as the children's collection needs it.
  GroupCommandInputImpl(core::Command* command, core::CommandInput* group, std::string id, std::string name,
                        CommandImpl* owner)
      : CommandInputImpl(command, group, std::move(id), std::move(name)),
        children_(make<CommandInputsImpl>(owner, this)) {}

  bool isExpanded() const override { return expanded_; }
  bool isExpanded(bool value) override { return change(expanded_, value); }
  core::Ptr<core::CommandInputs> children() const override;

  // The stand-in's side.
  CommandInputsImpl& childList() const { return *children_; }
  void detach() override;

 private:
  bool expanded_ = true;
  core::Ptr<CommandInputsImpl> children_;
};

class ValueCommandInputImpl : public CommandInputImpl<core::ValueCommandInput> {
 public:
  ValueCommandInputImpl(core::Command* command, core::CommandInput* group, std::string id, std::string name,
                        std::string unitType, const core::ValueInput& initialValue);

  double value() const override { return value_; }
  bool value(double value) override;
  std::string expression() const override { return expression_; }
  bool expression(const std::string& value) override;
  std::string unitType() const override { return unitType_; }

 private:
  std::string unitType_;
  // Centimetres.
  double value_;
  std::string expression_;
};

class BoolValueCommandInputImpl : public CommandInputImpl<core::BoolValueCommandInput> {
 public:
  BoolValueCommandInputImpl(core::Command* command, core::CommandInput* group, std::string id,
                            std::string name, bool isCheckBox, std::string resourceFolder, bool initialValue)
      : CommandInputImpl(command, group, std::move(id), std::move(name)),
        checkBox_(isCheckBox),
        resourceFolder_(std::move(resourceFolder)),
        value_(initialValue) {}

  bool value() const override { return value_; }
  bool value(bool value) override { return change(value_, value); }
  bool isCheckBox() const override { return checkBox_; }
  std::string resourceFolder() const override { return resourceFolder_; }

 private:
  bool checkBox_;
  std::string resourceFolder_;
  bool value_;
};

}  // namespace detail
}  // namespace adsk
