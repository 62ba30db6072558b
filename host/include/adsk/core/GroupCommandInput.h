// adsk::core::GroupCommandInput: a titled section of a dialog that folds
// open and shut and holds inputs of its own.
#pragma once

#include <adsk/core/CommandInput.h>

namespace adsk {
namespace core {

class CommandInputs;

class GroupCommandInput : public CommandInput {
 public:
  static const char* classType() { return "adsk::core::GroupCommandInput"; }
  virtual bool isExpanded() const = 0;
  virtual bool isExpanded(bool value) = 0;
  // The group's own inputs.
  virtual Ptr<CommandInputs> children() const = 0;
};

}  // namespace core
}  // namespace adsk
