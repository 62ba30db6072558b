// Root refinement by bisection for a function of one real variable: how the
// curve utilities pin down where a function of a point changes sign between
// two neighbouring samples of a closed curve.
#pragma once

#include <functional>

namespace util {
namespace _sketch_curves_utils {

struct BisectionResult {
  double value = 0.0;  // the root found; meaningless when ok is false
  bool ok = false;
};

// A root of f in [a, b], refined until the bracket is narrower than
// `tolerance` or after at most 20 halvings. An end where |f| is below 1e-8 is
// returned at once (tested before the order of the ends). Fails when a > b or
// when f has the same strict sign at both ends.
BisectionResult bisect(const std::function<double(double)>& f, double tolerance, double a, double b);

}  // namespace _sketch_curves_utils
}  // namespace util
