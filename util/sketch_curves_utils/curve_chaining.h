// Sorting the loose curves of a sketch into chains that can be walked curve
// after curve: each chain is a run of curves joined end to start in walking
// order, each curve marked with whether the walk runs it backwards. Only end
// points are followed; whether a chain closes is for the parametrised closed
// curve to test.
#pragma once

#include <adsk/core/Ptr.h>
#include <adsk/fusion/SketchCurve.h>

#include <vector>

namespace util {
namespace _sketch_curves_utils {

struct OrientedSketchCurve {
  adsk::core::Ptr<adsk::fusion::SketchCurve> curve;
  // True when the walk runs the curve from its end sketch point to its start.
  bool reversed = false;
};

// Curves in walking order; the first one is never reversed.
using SketchCurveChain = std::vector<OrientedSketchCurve>;

// How `next` follows the end of `current` in its walking direction.
constexpr int kNotConnected = 0;      // always for a circle or an ellipse on either side
constexpr int kFollowsFromStart = 1;  // next's start sketch point is on the chain end
constexpr int kFollowsReversed = 2;   // next's end sketch point is on the chain end
// One of the three; points meet when the host calls them equal.
int getConnectionType(const OrientedSketchCurve& current,
                      const adsk::core::Ptr<adsk::fusion::SketchCurve>& next);

// Greedy, first-fit chaining: each chain grows at its end by the first
// remaining curve in list order that touches it; when none does, the first
// remaining curve starts a new chain. Consumes `curves` (empty on return, and
// missing whatever was taken when a host call throws). Chains come in the
// order they were started.
std::vector<SketchCurveChain> sortIntoClosedChains(
    std::vector<adsk::core::Ptr<adsk::fusion::SketchCurve>>& curves);

}  // namespace _sketch_curves_utils
}  // namespace util
