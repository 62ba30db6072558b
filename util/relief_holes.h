// Relief holes at the sharp corners of a silhouette outline: the step that
// the silhouette build hands on to its outline sketch, as a record of the
// values it captures from the building call, and the holes' size.
//
// The record holds addresses, not copies, of values that live in the
// building call (the cut-out options, the orientation, the jaw-frame
// transform and the jaws' extents along the jaw-frame y axis), so it is
// valid only while that call runs; it is built by brace initialisation from
// its seven values, in the order of its fields. Points handed to the host
// stay in sketch space; every test across the opening direction is made on
// a copy taken into the jaw frame.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include "util/gripnests_orientation.h"
#include "util/gripnests_params.h"

namespace util {

// Relief holes at the sharp corners of a silhouette's outer loop.
struct ReliefHolesClosure {
  // Draws a circle into `holes` (empty, on the silhouette's plane with the
  // same axes) at every corner of the outer loop of `silhouette` that turns
  // by more than a degree and clearly less than a half turn and lies outside
  // the band of the gap between the jaws, then extrudes the circles as new
  // bodies, `height` on the first side and a little on the second, into out.
  // True when extruded, and when no hole was drawn (out untouched). False
  // when the silhouette has no curves or no closed outer loop, the holes
  // sketch has no circle collection, or the extrusion fails. Throws
  // std::exception on an empty host handle.
  bool process_relief_holes(const adsk::core::Ptr<adsk::fusion::Sketch>& silhouette,
                            const adsk::core::Ptr<adsk::fusion::Sketch>& holes, double height,
                            adsk::core::Ptr<adsk::fusion::BRepBodies>& out) const;

  const GripnestsParams& params;
  const GripnestsOrientation& orientation;
  // Sketch space into the jaw frame.
  const adsk::core::Ptr<adsk::core::Matrix3D>& Minv;
  const double& jaw1_ymin;
  const double& jaw2_ymin;
  const double& jaw1_ymax;
  const double& jaw2_ymax;
};

// The diameter of a relief hole: the drill size, or the diagonal that the
// clearance leaves in a right-angled corner when that is larger.
double relief_diameter(const GripnestsParams& params);

}  // namespace util
