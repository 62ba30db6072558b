// Sampling of a parametrised closed curve, sign-change search over sample
// indices and root refinement along the global parameter.
#include "util/sketch_curves_utils/discretised_parametrised_closed_sketch_curve.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "util/sketch_curves_utils/bisection.h"
#include "util/sketch_curves_utils/sample_count.h"

namespace util {
namespace _sketch_curves_utils {
namespace {

using adsk::core::Point3D;
using adsk::core::Ptr;

}  // namespace

// Entry k of length L gets n = ceil(L / step) samples at s = j * L / n for
// j < n, so the spacing is at most the step and the entry's end is left to
// the next entry. A zero-length entry gets none.
DiscretisedParametrisedClosedSketchCurve::DiscretisedParametrisedClosedSketchCurve(
    const ParametrisedClosedSketchCurve* sampled, double sampleStep)
    : curve(sampled), step(sampleStep) {
  if (!curve) throw std::invalid_argument("no curve to discretise");
  if (!(step > 0.0)) throw std::invalid_argument("the discretisation step must be positive");
  samples.reserve(static_cast<size_t>(sampleCountFor(curve->total_length, step)));

  for (size_t k = 0; k < curve->entries.size(); ++k) {
    const ParametrisedCurveEntry& entry = curve->entries[k];
    const std::int32_t n = sampleCountFor(entry.length, step);
    if (n == 0) continue;
    if (n > std::numeric_limits<std::int32_t>::max() - sample_count) {
      throw std::length_error("too many samples for the discretisation step");
    }
    sample_count += n;
    const double spacing = entry.length / n;
    for (std::int32_t j = 0; j < n; ++j) {
      const double s = j * spacing;
      const double u = s / entry.length;
      samples.push_back({curve->getPointAtNormLocalParameter(k, u), entry.start + s, k, u});
    }
  }
}

const DiscretisationSample& DiscretisedParametrisedClosedSketchCurve::sampleAt(std::int32_t index) const {
  std::int32_t wrapped = index % sample_count;
  if (wrapped < 0) wrapped += sample_count;
  return samples[static_cast<size_t>(wrapped)];
}

double DiscretisedParametrisedClosedSketchCurve::wrapParameter(double t) const {
  return t >= curve->total_length ? t - curve->total_length : t;
}

// f is evaluated once per visited sample, lo to hi; a pair counts when it
// leaves a non-positive value for a positive one or a non-negative value for
// a negative one.
std::vector<std::int32_t> DiscretisedParametrisedClosedSketchCurve::findSignChanges(const PointFunction& f,
                                                                                    std::int32_t from,
                                                                                    std::int32_t to) const {
  std::vector<std::int32_t> changes;
  if (sample_count == 0) return changes;
  const std::int32_t lo = std::min(from, to);
  const std::int32_t hi = std::max(from, to);

  double previous = f(sampleAt(lo).point);
  for (std::int32_t i = lo; i < hi; ++i) {
    const double current = f(sampleAt(i + 1).point);
    if ((previous <= 0 && current > 0) || (previous >= 0 && current < 0)) changes.push_back(i);
    previous = current;
  }
  return changes;
}

// Each change is refined over the parameters of its two samples. The pair
// that closes the loop (its second parameter not above the first) is refined
// over the closing piece, from the last sample up to total_length, where the
// parameter comes back to 0; parameters there are taken back into range
// before the curve is evaluated.
std::vector<Ptr<Point3D>> DiscretisedParametrisedClosedSketchCurve::findPointsAccurate(
    const PointFunction& f, double tolerance, std::int32_t from, std::int32_t to) const {
  std::vector<Ptr<Point3D>> points;
  const auto alongCurve = [&](double t) { return f(curve->getPointAtParameter(wrapParameter(t))); };
  for (const std::int32_t i : findSignChanges(f, from, to)) {
    const double t0 = sampleAt(i).parameter;
    double t1 = sampleAt(i + 1).parameter;
    if (t1 <= t0) t1 += curve->total_length;
    const BisectionResult root = bisect(alongCurve, tolerance, t0, t1);
    if (root.ok) points.push_back(curve->getPointAtParameter(wrapParameter(root.value)));
  }
  return points;
}

}  // namespace _sketch_curves_utils
}  // namespace util
