// Interlock prevention: the step that the silhouette build hands on to its
// section sketches, as a record of the values it captures from the building
// call, and how each jaw's side of the outline is set up for valley closing.
// A jaw's boundary line is its inner face moved a little into the gap; the
// stretch of the outer loop beyond that line, inside the jaw, is the stretch
// whose valleys are closed.
//
// The record holds addresses, not copies, of values that live in the
// building call (the orientation, the jaw-frame transforms and the jaws'
// extents along the jaw-frame y axis), so it is valid only while that call
// runs; it is built by brace initialisation from its seven values, in the
// order of its fields. Points handed to the host stay in sketch space; every
// test across the opening direction is made on a copy taken into the jaw
// frame.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <cstdint>

#include "util/gripnests_orientation.h"

namespace util {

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

// One jaw's side, in the jaw frame.
struct JawSide {
  double boundary_y;       // jaw-frame y of the boundary line, cm
  double reverse_axis;     // +1 or -1: the sense of y from the jaw into the gap
  bool deepest_is_lowest;  // the sample deepest in the jaw has the least y (else the greatest)
};

// The sides of the first and the second jaw from the jaws' extents along
// jaw-frame y. When the minima are equal both senses are -1.
JawSide first_jaw_side(double jaw1_ymin, double jaw1_ymax, double jaw2_ymin, double jaw2_ymax);
JawSide second_jaw_side(double jaw1_ymin, double jaw1_ymax, double jaw2_ymin, double jaw2_ymax);

// The walk from crossing s to crossing e must pass the deepest sample: when
// `deepest` lies outside [min(s, e), max(s, e)], the larger of the two is
// lowered by the sample count n (possibly below 0), so that the walk runs
// the other way round the closed outline, over its seam.
void route_walk_through(std::int32_t deepest, std::int32_t n, std::int32_t& s, std::int32_t& e);

}  // namespace util
