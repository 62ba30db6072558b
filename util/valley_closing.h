// Valley closing: along the stretch of a silhouette's outer loop that lies
// inside one jaw, wherever the outline turns back across the opening
// direction (a valley start), straight lines along the opening direction cut
// the valley off, so that the jaw can open away from the part without the
// two interlocking. The lines go into the interlock-prevention sketch, where
// with the copied outline they bound the extra profiles that are extruded.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <cstdint>

#include "util/sketch_curves_utils/discretised_parametrised_closed_sketch_curve.h"

namespace util {

// The values the valley closing captures, by address, from the interlock
// step that made them, by brace initialisation in the order of the fields;
// valid only while that step runs.
struct ValleyClosure {
  // Walks the outline's samples from jaw_start_idx towards jaw_end_idx (which
  // must differ; either may be negative, indices wrap), not examining the
  // end. reverse_axis (+1 or -1) is the sense of jaw-frame y from the jaw
  // into the gap. Each valley start is closed to the nearest outline point
  // beyond it along the opening direction, or, when there is none, to the
  // jaw's boundary line (jaw_boundary_y, jaw frame) and along it to
  // start_crossing (low case, the walk goes on) or end_crossing (high case,
  // the walk ends). The crossings are in sketch space; start_crossing_jaw is
  // start_crossing in the jaw frame. Lines are added in sketch space. Throws
  // std::exception on an empty host handle.
  void modify_sketch(double reverse_axis, std::int32_t jaw_start_idx, std::int32_t jaw_end_idx,
                     double jaw_boundary_y, const adsk::core::Ptr<adsk::core::Point3D>& start_crossing,
                     const adsk::core::Ptr<adsk::core::Point3D>& end_crossing,
                     const adsk::core::Ptr<adsk::core::Point3D>& start_crossing_jaw) const;

  const _sketch_curves_utils::DiscretisedParametrisedClosedSketchCurve& outline;
  // Jaw frame into sketch space.
  const adsk::core::Ptr<adsk::core::Matrix3D>& M;
  // Sketch space into the jaw frame.
  const adsk::core::Ptr<adsk::core::Matrix3D>& Minv;
  // The interlock-prevention sketch's lines, where the closing lines go.
  const adsk::core::Ptr<adsk::fusion::SketchLines>& lines;
};

}  // namespace util
