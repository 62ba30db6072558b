// Relief holes at the sharp corners of a silhouette outline (the operation
// itself is ReliefHolesClosure::process_relief_holes), and the two outline
// questions that relief holes and interlock prevention both ask: a point
// taken into the jaw frame, and which closed chain of an outline is its
// outer loop.
#pragma once

#include "util/gripnests_params.h"
#include "util/sketch_curves_utils/curve_chaining.h"

#include <adsk/core/CoreAll.h>

#include <optional>
#include <vector>

namespace util {

// A copy of the sketch-space point `p` transformed by Minv into the jaw
// frame; p itself is left alone. Throws std::exception for an empty point.
adsk::core::Ptr<adsk::core::Point3D> to_jaw_frame(const adsk::core::Ptr<adsk::core::Point3D>& p,
                                                  const adsk::core::Ptr<adsk::core::Matrix3D>& Minv);

// The index of the chain that reaches farthest towards jaw-frame +y, each
// curve sampled about every 0.01 cm of its length from its start in walking
// direction; on a tie the earlier chain. None when no curve has a length to
// sample. Throws std::exception when a curve gives no point.
std::optional<size_t> find_outer_loop(const std::vector<_sketch_curves_utils::SketchCurveChain>& chains,
                                      const adsk::core::Ptr<adsk::core::Matrix3D>& Minv);

// The diameter of a relief hole: the drill size, or the diagonal that the
// clearance leaves in a right-angled corner when that is larger.
double relief_diameter(const GripnestsParams& params);

}  // namespace util
