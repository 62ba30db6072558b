// Creating the two jaw-stock bodies around a part when the user picked none:
// two equal boxes on either side of the gap along the opening direction,
// centred across it, their common top `z` above the part's bottom and
// `height` deep, the whole stock shifted by `x` along the opening direction
// and `y` along the third axis.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include "util/gripnests_orientation.h"
#include "util/jaws_params.h"

namespace util {

// Makes the two jaw bodies in the root component and adds them to `out`, in
// the order of the jaw sketch's profiles. Leaves in the design a plane on the
// spindle face, the jaw-top plane offset from it, the jaw sketch with its two
// rectangles and the two extrusions. False on a refused host step; what was
// made before it stays. Throws std::exception where a host object that must
// exist is empty (a direction, a copy, the root component, a mapped point,
// the sketch's curves or profiles, `out`).
bool create_jaw_stock_bodies(const adsk::core::Ptr<adsk::fusion::BRepBody>& part,
                             const GripnestsOrientation& orientation, const JawsParams& jaws,
                             adsk::core::Ptr<adsk::core::ObjectCollection>& out);

}  // namespace util
