// adsk::core::ValueCommandInput: a number with a unit in a dialog. The
// dialog shows and takes the input's unit; the value is in the host's units
// (centimetres for lengths).
#pragma once

#include <adsk/core/CommandInput.h>

#include <string>

namespace adsk {
namespace core {

class ValueCommandInput : public CommandInput {
 public:
  static const char* classType() { return "adsk::core::ValueCommandInput"; }
  virtual double value() const = 0;
  virtual bool value(double value) = 0;
  // What the dialog shows, such as "10 mm". Setting it takes a number with
  // an optional length unit, the input's unit when there is none; false
  // for anything else.
  virtual std::string expression() const = 0;
  virtual bool expression(const std::string& value) = 0;
  virtual std::string unitType() const = 0;
};

}  // namespace core
}  // namespace adsk
