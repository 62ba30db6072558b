// Outline questions shared by the silhouette's outline steps.
#include "util/outline_queries.h"

#include <cfloat>
#include <cstdint>

#include "util/sketch_curves_utils/sample_count.h"
#include "util/sketch_curves_utils/sketch_curve_points.h"

namespace util {
namespace {

using adsk::core::Matrix3D;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::fusion::SketchCurve;
using adsk::fusion::SketchCurves;
using namespace _sketch_curves_utils;

// Spacing of the samples that look for the outline's farthest reach, cm.
constexpr double kOuterLoopSampleStep = 0.01;

}  // namespace

Ptr<Point3D> to_jaw_frame(const Ptr<Point3D>& p, const Ptr<Matrix3D>& Minv) {
  Ptr<Point3D> copy = p->copy();
  copy->transformBy(Minv);
  return copy;
}

std::vector<SketchCurveChain> closed_chains_of(const Ptr<SketchCurves>& curves) {
  std::vector<Ptr<SketchCurve>> list;
  list.reserve(curves->count());
  for (size_t i = 0; i < curves->count(); ++i) list.push_back(curves->item(i));
  return sortIntoClosedChains(list);
}

// Every oriented curve of every chain is evaluated at n = ceil(length / step)
// parameters u = 0, du, 2 du, ... (1 - u for a reversed curve); a sample
// strictly above the best so far makes its chain the outer loop.
std::optional<size_t> find_outer_loop(const std::vector<SketchCurveChain>& chains,
                                      const Ptr<Matrix3D>& Minv) {
  std::optional<size_t> outer;
  double farthest = -DBL_MAX;
  for (size_t c = 0; c < chains.size(); ++c) {
    for (const OrientedSketchCurve& oriented : chains[c]) {
      const std::int32_t n = sampleCountFor(oriented.curve->length(), kOuterLoopSampleStep);
      if (n == 0) continue;
      const double du = 1.0 / n;
      double u = 0.0;
      for (std::int32_t j = 0; j < n; ++j, u += du) {
        const Ptr<Point3D> p = getPointAtParameter(oriented.curve, oriented.reversed ? 1.0 - u : u);
        const double y = to_jaw_frame(p, Minv)->y();
        if (y > farthest) farthest = y, outer = c;
      }
    }
  }
  return outer;
}

}  // namespace util
