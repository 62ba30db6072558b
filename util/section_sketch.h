// The section of a body as a sketch, and that sketch extruded: the two moves
// from which the silhouette build makes its tool bodies, for the whole part
// or one slice of it.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include "util/gripnests_params.h"

namespace util {

// Projects the body's outline into the (empty) sketch and, when the
// clearance (params.all_around_clearance) is above 0, replaces it by its
// offset that far outward. True also when the projection draws nothing. False
// when the sketch has no curve collection, the direction point or the curve
// collection can't be made, or the host fails the projection or the offset
// (the projected curves then stay). Throws for an empty sketch.
bool create_slice_sketch(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                         const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, const GripnestsParams& params);

// Extrudes every profile of the sketch together into new bodies, `distance`
// (cm) along its normal, the feature's bodies into `bodies`. True, with
// `bodies` untouched, when the sketch has no profile. False when the profile
// collection can't be made or the extrusion fails. Throws for an empty sketch
// or profile collection.
bool create_extruded_profile(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, double distance,
                             adsk::core::Ptr<adsk::fusion::BRepBodies>& bodies);

}  // namespace util
