// A closed chain of sketch curves sampled at a fixed arc-length step, and the
// two questions asked of a real function of a point along it: between which
// neighbouring samples it changes sign, and where its roots lie. Used to find
// where an outline crosses a boundary line.
#pragma once

#include <adsk/core/Point3D.h>
#include <adsk/core/Ptr.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"

namespace util {
namespace _sketch_curves_utils {

struct DiscretisationSample {
  adsk::core::Ptr<adsk::core::Point3D> point;  // sketch coordinates
  double parameter = 0.0;                      // global parameter, cm
  std::uint64_t curve_index = 0;               // entry that holds the sample
  double local_u = 0.0;                        // in [0, 1) on that entry, walking direction
};

class DiscretisedParametrisedClosedSketchCurve {
 public:
  using PointFunction = std::function<double(adsk::core::Ptr<adsk::core::Point3D>)>;

  // Samples every entry of `sampled` (a valid parametrised curve, which must
  // outlive this object) at equal arc-length spacing no larger than
  // `sampleStep` (cm). Each entry's end is the next entry's first sample,
  // and the chain's start is not repeated at its end. Throws
  // std::invalid_argument for a null curve or a step that is not a positive
  // number, std::length_error when the samples would not fit a signed 32-bit
  // count.
  DiscretisedParametrisedClosedSketchCurve(const ParametrisedClosedSketchCurve* sampled, double sampleStep);

  // Queries. Sample indices wrap modulo sample_count (negative ones too), so
  // the pair (last sample, sample 0) closes the loop; from and to may come in
  // either order. Without samples both answer nothing.

  // Every i in [min(from, to), max(from, to)) where f changes sign from
  // sample i to sample i + 1, unreduced by the wrap, in increasing order. A
  // step from zero to non-zero is a change; a step onto zero is not.
  std::vector<std::int32_t> findSignChanges(const PointFunction& f, std::int32_t from, std::int32_t to) const;

  // The curve's points at the roots of f refined by bisection to `tolerance`
  // (cm of parameter) between the samples of each sign change, in the order
  // of the changes; a change whose bisection fails gives no point.
  std::vector<adsk::core::Ptr<adsk::core::Point3D>> findPointsAccurate(const PointFunction& f,
                                                                       double tolerance, std::int32_t from,
                                                                       std::int32_t to) const;

  const ParametrisedClosedSketchCurve* curve;
  double step;
  std::vector<DiscretisationSample> samples;
  std::int32_t sample_count = 0;

 private:
  const DiscretisationSample& sampleAt(std::int32_t index) const;
  // A parameter of the closing piece, [last sample, total_length], taken
  // back onto [0, total_length).
  double wrapParameter(double t) const;
};

}  // namespace _sketch_curves_utils
}  // namespace util
