// Bisection with an absolute zero threshold on the function's value and a cap
// on the number of halvings, so that every refinement costs a bounded number
// of evaluations (each one asks the host for a point).
#include "util/sketch_curves_utils/bisection.h"

#include <cmath>

namespace util {
namespace _sketch_curves_utils {
namespace {

// |f| below this counts as a root, in the units of f's value.
constexpr double kZeroValue = 1e-8;
// Halvings after which the last midpoint is taken as the root.
constexpr int kMaxHalvings = 20;

bool isZero(double value) { return std::abs(value) < kZeroValue; }

}  // namespace

// The ends are tried as roots first, then the bracket is checked (ordered,
// no strict common sign). Each halving keeps the half whose ends have strictly
// opposite signs, or the upper half otherwise, and stops on a midpoint that
// is a root or once the bracket is narrower than the tolerance. The result is
// the last midpoint, or a when the bracket was narrow from the start.
BisectionResult bisect(const std::function<double(double)>& f, double tolerance, double a, double b) {
  const double fa = f(a);
  if (isZero(fa)) return {a, true};
  const double fb = f(b);
  if (isZero(fb)) return {b, true};
  if (a > b) return {};
  if (fa * fb > 0) return {};

  double m = a;
  double fLower = fa;
  for (int halving = 0; halving < kMaxHalvings && b - a >= tolerance; ++halving) {
    m = (a + b) * 0.5;
    const double fm = f(m);
    if (isZero(fm)) break;
    if (fLower * fm < 0) {
      b = m;
    } else {
      a = m;
      fLower = fm;
    }
  }
  return {m, true};
}

}  // namespace _sketch_curves_utils
}  // namespace util
