// The cut-out options of one job, passed from the dialog to the engine.
// Lengths in centimetres.
#pragma once

#include <adsk/core/Ptr.h>
#include <adsk/fusion/BRepVertex.h>

#include <string>
#include <vector>

namespace util {

struct GripnestsParams {
  bool multi_level = false;
  bool interlock_prevention = true;
  double corner_relief_drill_size = 0.4;
  double all_around_clearance = 0.0;
  // Carried from and to the dialog and printed; no geometry step reads it.
  double wall_fillet_radius = 0.0;
  // The picked vertices that mark the Z levels of a multilevel build.
  std::vector<adsk::core::Ptr<adsk::fusion::BRepVertex>> z_level_vertices;

  // One line for the log; the vertices are not printed.
  std::string toString() const;
};

}  // namespace util
