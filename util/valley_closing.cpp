// Valley closing along one jaw's stretch of a silhouette outline. Every test
// is made on jaw-frame copies of the outline's samples; the lines themselves
// are drawn between sketch-space points.
#include "util/valley_closing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "util/outline_queries.h"

namespace util {
namespace {

using adsk::core::Point3D;
using adsk::core::Ptr;
using namespace _sketch_curves_utils;

// How far x may fall along the walk and still count as not falling, cm.
constexpr double kValleyXTolerance = 1e-8;
// Refinement of the outline's crossings of the valley line, cm of parameter.
constexpr double kCrossingTolerance = 1e-5;
// Sample pairs this close to the valley start on either side are not searched.
constexpr std::int32_t kSearchSkip = 2;
// Crossings no farther than this beyond the valley start, into the gap, are
// the valley's own flank, not its far side, cm.
constexpr double kReferenceMargin = 2 * 0.01;

const std::string kWalkBanner = "In modify_sketch: " + std::string(48, '=');

}  // namespace

// For each sample i of the walk, P, Q and N are samples i - step, i and
// i + step in the jaw frame. Q starts a valley where x peaks while the walk
// moves into the gap (sense d) or bottoms out while it moves away from it.
// The valley line through Q along the opening direction is x = Q.x; its
// crossings with the rest of the stretch, less those within the margin
// behind or just beyond Q, are the candidates for its far end.
void ValleyClosure::modify_sketch(double reverse_axis, std::int32_t jaw_start_idx, std::int32_t jaw_end_idx,
                                  double jaw_boundary_y, const Ptr<Point3D>& start_crossing,
                                  const Ptr<Point3D>& end_crossing,
                                  const Ptr<Point3D>& start_crossing_jaw) const {
  log_info(kWalkBanner);
  const std::int32_t step_fw = jaw_end_idx > jaw_start_idx ? 1 : -1;
  log_info("reverse_axis: " + std::to_string(reverse_axis) + ", " +
           "jaw_start_idx: " + std::to_string(jaw_start_idx) + ", " +
           "jaw_end_idx: " + std::to_string(jaw_end_idx) + ", " + "step_fw: " + std::to_string(step_fw));

  const double d = reverse_axis;
  const std::int32_t n = outline.sample_count;
  const auto sampleAt = [&](std::int32_t k) -> const Ptr<Point3D>& {
    std::int32_t wrapped = k % n;
    if (wrapped < 0) wrapped += n;
    return outline.samples[static_cast<size_t>(wrapped)].point;
  };
  const std::int32_t rangeLow = std::min(jaw_start_idx, jaw_end_idx);
  const std::int32_t rangeHigh = std::max(jaw_start_idx, jaw_end_idx);

  for (std::int32_t i = jaw_start_idx;;) {
    const Ptr<Point3D> P = to_jaw_frame(sampleAt(i - step_fw), Minv);
    const Ptr<Point3D> Q = to_jaw_frame(sampleAt(i), Minv);
    const Ptr<Point3D> N = to_jaw_frame(sampleAt(i + step_fw), Minv);
    const Ptr<Point3D>& Qs = sampleAt(i);

    const bool peakIntoGap = d * N->y() > d * P->y() && Q->x() >= P->x() - kValleyXTolerance &&
                             N->x() < Q->x() - kValleyXTolerance;
    const bool troughAwayFromGap = d * P->y() > d * N->y() && Q->x() < P->x() - kValleyXTolerance &&
                                   N->x() >= Q->x() - kValleyXTolerance;
    if (peakIntoGap || troughAwayFromGap) {
      log_info("Valley starts (" + std::to_string(Qs->y()) + "," + std::to_string(Qs->x()) + ")");
      const Ptr<Point3D>& R = Q;
      const std::function<double(Ptr<Point3D>)> valley_x_offset = [&](Ptr<Point3D> p) {
        return to_jaw_frame(p, Minv)->x() - R->x();
      };
      const std::function<bool(const Ptr<Point3D>&)> is_within_reference_margin = [&,
                                                                                   d](const Ptr<Point3D>& p) {
        return d * (R->y() + kReferenceMargin * d) >= d * to_jaw_frame(p, Minv)->y();
      };

      std::vector<Ptr<Point3D>> candidates =
          outline.findPointsAccurate(valley_x_offset, kCrossingTolerance, i + kSearchSkip, rangeHigh);
      const std::vector<Ptr<Point3D>> below =
          outline.findPointsAccurate(valley_x_offset, kCrossingTolerance, rangeLow, i - kSearchSkip);
      candidates.insert(candidates.end(), below.begin(), below.end());
      candidates.erase(std::remove_if(candidates.begin(), candidates.end(), is_within_reference_margin),
                       candidates.end());

      if (candidates.empty()) {
        Ptr<Point3D> foot = Point3D::create(0, 0, 0);
        foot->x(R->x());
        foot->y(jaw_boundary_y);
        foot->transformBy(M);
        const bool low = start_crossing_jaw->x() >= R->x();
        log_info(low ? "Valley ends at jaw boundary (low)." : "Valley ends at jaw boundary (high).");
        lines->addByTwoPoints(Qs, foot);
        lines->addByTwoPoints(foot, low ? start_crossing : end_crossing);
        if (!low) return;
      } else if (candidates.size() == 1) {
        log_info("Valley ends at single intersection.");
        lines->addByTwoPoints(Qs, candidates.front());
      } else {
        log_info("Valley ends at multiple intersections (" + std::to_string(candidates.size()) + ").");
        const Ptr<Point3D>* nearest = &candidates.front();
        double nearestDistance = DBL_MAX;
        for (const Ptr<Point3D>& candidate : candidates) {
          const double distance = std::abs(to_jaw_frame(candidate, Minv)->y() - R->y());
          if (distance < nearestDistance) nearestDistance = distance, nearest = &candidate;
        }
        lines->addByTwoPoints(Qs, *nearest);
      }
    }

    i += step_fw;
    if (i == jaw_end_idx) return;
  }
}

}  // namespace util
