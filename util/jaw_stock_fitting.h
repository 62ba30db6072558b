// Proposing the jaw stock for a part: the size and position of the two jaws
// from the part's box in the jaw directions and the cut-out options, each
// size taken up to the next whole millimetre. The dialog refits it whenever
// the part or the orientation changes.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include "util/gripnests_orientation.h"
#include "util/gripnests_params.h"
#include "util/jaws_params.h"

namespace util {

// Fills `out` for the part seen in the (valid) orientation and logs the
// part's height range along the spindle direction. True when `out` was
// written, all seven fields at once; false, with `out` untouched, when the
// part's edges or its box can't be had. Throws std::exception for an empty
// part or an edge without its vertices or their points.
bool compute_jaws_params(const adsk::core::Ptr<adsk::fusion::BRepBody>& part,
                         const GripnestsOrientation& orientation, const GripnestsParams& params,
                         JawsParams& out);

}  // namespace util
