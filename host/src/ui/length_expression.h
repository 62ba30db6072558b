// What a value input of a dialog shows and takes: a number with a length
// unit, such as "25 mm". The input holds the value in centimetres, the
// host's length unit; a typed number without a unit is in the input's unit.
#pragma once

#include <optional>
#include <string>

namespace adsk {
namespace detail {

// How many of the unit make one centimetre: "mm" 10, "cm" 1, "m" 0.01,
// "in" 1/2.54, and "" (a plain number) 1. Nothing for another unit.
std::optional<double> unitsPerCentimetre(const std::string& unit);

// The value in centimetres of a typed expression for an input of the given
// unit; nothing when the text is no number with an optional unit. A plain
// number input takes no unit.
std::optional<double> parseLengthExpression(const std::string& text, const std::string& inputUnit);

// The expression the dialog shows for a value in centimetres: the shortest
// decimal form that reads back the same to display precision, then the unit.
std::string formatLengthExpression(double centimetres, const std::string& unit);

}  // namespace detail
}  // namespace adsk
