// Greedy chaining of sketch curves by their end points.
#include "util/sketch_curves_utils/curve_chaining.h"

#include <adsk/fusion/FusionAll.h>

#include "util/sketch_curves_utils/sketch_curve_kind.h"
#include "util/sketch_curves_utils/sketch_curve_points.h"

namespace util {
namespace _sketch_curves_utils {

using adsk::core::Ptr;
using adsk::fusion::SketchCurve;

// A circle or an ellipse has no ends to join at. The closed kinds are tested
// in the order circle (current, next), then ellipse (current, next); then
// next's start before its end against the chain end, with the sketch points
// fetched afresh.
int getConnectionType(const OrientedSketchCurve& current, const Ptr<SketchCurve>& next) {
  if (isKind<adsk::fusion::SketchCircle>(current.curve) || isKind<adsk::fusion::SketchCircle>(next) ||
      isKind<adsk::fusion::SketchEllipse>(current.curve) || isKind<adsk::fusion::SketchEllipse>(next)) {
    return kNotConnected;
  }
  const Ptr<adsk::core::Point3D> chainEnd =
      (current.reversed ? getStartSketchPoint(current.curve) : getEndSketchPoint(current.curve))->geometry();
  if (chainEnd->isEqualTo(getStartSketchPoint(next)->geometry())) return kFollowsFromStart;
  if (chainEnd->isEqualTo(getEndSketchPoint(next)->geometry())) return kFollowsReversed;
  return kNotConnected;
}

// Each round scans the remaining curves from the front for the first one
// that touches the end of the chain being walked and appends it; when none
// does, the first remaining curve starts a new chain. Chains only grow at
// their end, so a curve that would fit before a chain's first curve starts a
// chain of its own.
std::vector<SketchCurveChain> sortIntoClosedChains(std::vector<Ptr<SketchCurve>>& curves) {
  std::vector<SketchCurveChain> chains;
  if (curves.empty()) return chains;

  OrientedSketchCurve current{curves.front(), false};
  chains.push_back({current});
  curves.erase(curves.begin());

  while (!curves.empty()) {
    auto chosen = curves.begin();
    int connection = kNotConnected;
    for (; chosen != curves.end(); ++chosen) {
      connection = getConnectionType(current, *chosen);
      if (connection != kNotConnected) break;
    }
    if (connection != kNotConnected) {
      current = {*chosen, connection == kFollowsReversed};
      chains.back().push_back(current);
    } else {
      chosen = curves.begin();
      current = {*chosen, false};
      chains.push_back({current});
    }
    curves.erase(chosen);
  }
  return chains;
}

}  // namespace _sketch_curves_utils
}  // namespace util
