// The steps that the silhouette build hands on to its outline sketches, as
// records of the values they capture. Each record holds addresses, not
// copies, of values that live in the building call (the cut-out options, the
// orientation, the jaw-frame transforms and the jaws' extents along the
// jaw-frame y axis), so a record is valid only while that call runs.
//
// Points handed to the host stay in sketch space; every test across the
// opening direction is made on a copy taken into the jaw frame.
//
// Each record is built by brace initialisation from its seven values, in the
// order of its fields.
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

// Interlock prevention: the outer loop of a section with its valleys on
// both jaw sides closed off.
struct InterlockClosure {
  // Copies the outer loop of `section` into `target` (empty, on the same
  // plane), closes the loop's valleys inside each jaw it reaches into with
  // lines along the opening direction, draws a line along each such jaw's
  // boundary between the outermost crossings, and extrudes every profile of
  // `target` by `height` as new bodies into out. True when extruded, and when
  // `target` ends with no profile (out untouched). False when the section
  // has no curves or no closed outer loop, the target has no line
  // collection, a jaw crossing can't be refined, or the extrusion fails.
  // Throws std::exception on an empty host handle.
  bool create_interlock_prevention_bodies(const adsk::core::Ptr<adsk::fusion::Sketch>& section,
                                          const adsk::core::Ptr<adsk::fusion::Sketch>& target, double height,
                                          adsk::core::Ptr<adsk::fusion::BRepBodies>& out) const;

  const GripnestsOrientation& orientation;
  // Sketch space into the jaw frame.
  const adsk::core::Ptr<adsk::core::Matrix3D>& Minv;
  // Jaw frame into sketch space.
  const adsk::core::Ptr<adsk::core::Matrix3D>& M;
  const double& jaw1_ymin;
  const double& jaw2_ymin;
  const double& jaw1_ymax;
  const double& jaw2_ymax;
};

}  // namespace util
