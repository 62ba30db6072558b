// adsk::core::ValueInput: a value handed to a feature or a plane, either a
// real number in the host's units or an expression such as "2.5 mm".
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace detail {
struct ValueFactory;
}  // namespace detail
namespace core {

class ValueInput : public Base {
 public:
  static const char* classType() { return "adsk::core::ValueInput"; }
  const char* objectType() const override { return classType(); }

  static Ptr<ValueInput> createByReal(double value);
  // A number with an optional length unit (mm, cm, m, in); no unit means
  // centimetres. Empty for anything else.
  static Ptr<ValueInput> createByString(const std::string& expression);

  // The value in centimetres.
  double realValue() const { return value_; }
  // The expression as given; empty for a value made by real.
  std::string stringValue() const { return expression_; }

 private:
  friend struct detail::ValueFactory;
  ValueInput(double value, std::string expression) : value_(value), expression_(std::move(expression)) {}
  double value_;
  std::string expression_;
};

}  // namespace core
}  // namespace adsk
