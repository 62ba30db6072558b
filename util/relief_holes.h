// Relief holes at the sharp corners of a silhouette outline; the operation
// itself is ReliefHolesClosure::process_relief_holes.
#pragma once

#include "util/gripnests_params.h"

namespace util {

// The diameter of a relief hole: the drill size, or the diagonal that the
// clearance leaves in a right-angled corner when that is larger.
double relief_diameter(const GripnestsParams& params);

}  // namespace util
