// One closed chain of sketch curves walked by a single number, the global
// parameter: the arc length along the chain from the start of its first
// curve, in walking direction. Construction checks that every joint closes
// and records where each curve begins and ends on the global parameter.
//
// A bad parameter or index is answered with one error line and a point at the
// origin, never with an exception.
#pragma once

#include <adsk/core/Point3D.h>
#include <adsk/core/Ptr.h>
#include <adsk/fusion/SketchCurve.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/sketch_curves_utils/curve_chaining.h"

namespace util {
namespace _sketch_curves_utils {

struct ParametrisedCurveEntry {
  adsk::core::Ptr<adsk::fusion::SketchCurve> curve;
  bool reversed = false;  // walked from its end to its start
  double length = 0.0;    // as the host gives it, cm
  double start = 0.0;     // global parameter where the curve begins
  double end = 0.0;       // length + start
};

class ParametrisedClosedSketchCurve {
 public:
  // Walks the chain joint by joint (the first joint tested is the last
  // curve's end against the first curve's start). An empty or open chain
  // leaves `valid` false, with the entries made before the failing joint.
  // Throws std::exception when a curve gives no point.
  explicit ParametrisedClosedSketchCurve(const SketchCurveChain& chain);

  // Points, in sketch coordinates.
  // Entry cvi at u in [0, 1] in walking direction (u outside is evaluated
  // and logged by the point evaluation).
  adsk::core::Ptr<adsk::core::Point3D> getPointAtNormLocalParameter(size_t cvi, double u) const;
  // Entry cvi at global parameter t, which must lie in [0, total_length) but
  // need not lie on that entry.
  adsk::core::Ptr<adsk::core::Point3D> getPointAtLocalParameter(size_t cvi, double t) const;
  // The closed curve at global parameter t in [0, total_length).
  adsk::core::Ptr<adsk::core::Point3D> getPointAtParameter(double t) const;

  // The entry with start <= t < end; -1 when there is none.
  std::int64_t getCurveIndex(double t) const;

  // True once every joint was found closed.
  bool valid = false;
  std::vector<ParametrisedCurveEntry> entries;
  // The chain's size; more than entries.size() when construction stopped.
  size_t curve_count = 0;
  double total_length = 0.0;
};

}  // namespace _sketch_curves_utils
}  // namespace util
