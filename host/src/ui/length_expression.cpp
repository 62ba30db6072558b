// Length expressions of the dialog's value inputs.
#include "ui/length_expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace adsk {
namespace detail {
namespace {

// Significant digits the dialog shows; more would print the binary noise of
// values converted between units (2.5 cm is 24.999999999999996 mm).
constexpr int kShownSignificantDigits = 12;

size_t skipSpaces(const std::string& text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

}  // namespace

std::optional<double> unitsPerCentimetre(const std::string& unit) {
  if (unit == "mm") return 10.0;
  if (unit == "cm" || unit.empty()) return 1.0;
  if (unit == "m") return 0.01;
  if (unit == "in") return 1.0 / 2.54;
  return std::nullopt;
}

// A number (from_chars: the same in every locale), then an optional unit
// word, with spaces allowed around both.
std::optional<double> parseLengthExpression(const std::string& text, const std::string& inputUnit) {
  size_t at = skipSpaces(text, 0);
  if (at < text.size() && text[at] == '+') ++at;
  double number = 0.0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  at = skipSpaces(text, static_cast<size_t>(end - text.data()));
  size_t unitEnd = at;
  while (unitEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[unitEnd]))) ++unitEnd;
  const std::string typedUnit = text.substr(at, unitEnd - at);
  if (skipSpaces(text, unitEnd) != text.size()) return std::nullopt;
  if (inputUnit.empty() && !typedUnit.empty()) return std::nullopt;
  const std::optional<double> perCentimetre = unitsPerCentimetre(typedUnit.empty() ? inputUnit : typedUnit);
  if (!perCentimetre || !std::isfinite(number / *perCentimetre)) return std::nullopt;
  return number / *perCentimetre;
}

std::string formatLengthExpression(double centimetres, const std::string& unit) {
  const double shown = centimetres * unitsPerCentimetre(unit).value_or(1.0);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::setprecision(kShownSignificantDigits) << (shown == 0.0 ? 0.0 : shown);
  if (!unit.empty()) text << ' ' << unit;
  return text.str();
}

}  // namespace detail
}  // namespace adsk
