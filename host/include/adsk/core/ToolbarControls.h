// adsk::core toolbar controls: the buttons of a panel. A command control is
// the button of a command definition and carries the definition's id.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class CommandDefinition;

class ToolbarControl : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarControl"; }
  virtual std::string id() const = 0;
  // The control leaves its panel.
  virtual bool deleteMe() = 0;
};

class CommandControl : public ToolbarControl {
 public:
  static const char* classType() { return "adsk::core::CommandControl"; }
  virtual Ptr<CommandDefinition> commandDefinition() const = 0;
};

class ToolbarControls : public Base {
 public:
  static const char* classType() { return "adsk::core::ToolbarControls"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<ToolbarControl> item(size_t index) const = 0;
  // Empty when the panel has no control with that id.
  virtual Ptr<ToolbarControl> itemById(const std::string& id) const = 0;
  // A button for the definition, before or after the control `positionID`
  // (at the end when that names none). Empty for an empty or deleted
  // definition, or when the panel already has a control with its id.
  virtual Ptr<CommandControl> addCommand(const Ptr<CommandDefinition>& commandDefinition,
                                         const std::string& positionID = "", bool isBefore = true) = 0;
};

}  // namespace core
}  // namespace adsk
