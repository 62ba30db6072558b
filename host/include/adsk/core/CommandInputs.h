// adsk::core::CommandInputs: the inputs of a dialog, or of one group of it,
// in the order they were added, and the adders that make them.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class BoolValueCommandInput;
class Command;
class CommandInput;
class GroupCommandInput;
class SelectionCommandInput;
class TextBoxCommandInput;
class ValueCommandInput;
class ValueInput;

class CommandInputs : public Base {
 public:
  static const char* classType() { return "adsk::core::CommandInputs"; }

  // The inputs of this collection only (not those inside its groups).
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<CommandInput> item(size_t index) const = 0;
  // Finds the input in this collection or inside any group it holds;
  // empty when there is none with that id.
  virtual Ptr<CommandInput> itemById(const std::string& id) const = 0;
  virtual Ptr<Command> command() const = 0;

  // Each adder appends a new input, and answers empty when the id is empty
  // or already used in the command.
  // A box of text; formattedText is read as HTML.
  virtual Ptr<TextBoxCommandInput> addTextBoxCommandInput(const std::string& id, const std::string& name,
                                                          const std::string& formattedText, int numRows,
                                                          bool isReadOnly) = 0;
  // Picks of entities in the design; accepts nothing until a filter is added.
  virtual Ptr<SelectionCommandInput> addSelectionInput(const std::string& id, const std::string& name,
                                                       const std::string& commandPrompt) = 0;
  virtual Ptr<GroupCommandInput> addGroupCommandInput(const std::string& id, const std::string& name) = 0;
  // A value shown in unitType ("mm", "cm", "m", "in", or "" for a plain
  // number) and held in the host's units; empty also for another unit type
  // or an empty initial value.
  virtual Ptr<ValueCommandInput> addValueInput(const std::string& id, const std::string& name,
                                               const std::string& unitType,
                                               const Ptr<ValueInput>& initialValue) = 0;
  // A check box when isCheckBox, otherwise a button that stays pressed.
  virtual Ptr<BoolValueCommandInput> addBoolValueInput(const std::string& id, const std::string& name,
                                                       bool isCheckBox,
                                                       const std::string& resourceFolder = "",
                                                       bool initialValue = false) = 0;
};

}  // namespace core
}  // namespace adsk
