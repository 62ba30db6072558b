// adsk::core::BoolValueCommandInput: a check box (or a button that stays
// pressed) in a dialog.
#pragma once

#include <adsk/core/CommandInput.h>

#include <string>

namespace adsk {
namespace core {

class BoolValueCommandInput : public CommandInput {
 public:
  static const char* classType() { return "adsk::core::BoolValueCommandInput"; }
  virtual bool value() const = 0;
  virtual bool value(bool value) = 0;
  virtual bool isCheckBox() const = 0;
  virtual std::string resourceFolder() const = 0;
};

}  // namespace core
}  // namespace adsk
