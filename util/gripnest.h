// The geometry engine's entry for one job: the tool bodies that shape the
// pocket (the part's silhouette, whole or in layers, with its interlock
// prevention and relief holes, and a copy of the part), cut from both jaws.
//
// Everything the job makes lives in the user's open design; the class holds
// no data and nothing survives from one call to the next. Failures come back
// as false (silent towards the user; the steps log what they log); an empty
// host handle that a step dereferences raises std::exception to the caller.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <vector>

#include "util/gripnests_orientation.h"
#include "util/gripnests_params.h"

namespace util {

class Gripnest {
 public:
  // Builds the tool bodies and cuts them from jaw 1 (jaws item 0, keeping
  // the tools) and then from jaw 2 (item 1, consuming them). True when both
  // cuts were made.
  static bool create(const adsk::core::Ptr<adsk::fusion::BRepBody>& part,
                     const adsk::core::Ptr<adsk::core::ObjectCollection>& jaws,
                     const GripnestsOrientation& orientation, const GripnestsParams& params);

  // Measures part and jaws in the jaw frame, then appends to `out` the tool
  // bodies of the single-level or the multilevel road and last a copy of
  // the part. True when all were appended; on false what was appended stays
  // in `out` and what was made stays in the design.
  static bool create_silhouette(const adsk::core::Ptr<adsk::fusion::BRepBody>& part,
                                const adsk::core::Ptr<adsk::core::ObjectCollection>& jaws,
                                const GripnestsOrientation& orientation, const GripnestsParams& params,
                                adsk::core::Ptr<adsk::core::ObjectCollection>& out);

  // The Z levels of a multilevel build taken from the part: the sketch-space
  // heights of its horizontal edges, ascending, each at least 0.01 cm above
  // the last one taken. False, with `levels` untouched, when the part gives
  // no edge collection or an edge can't be had.
  static bool find_z_levels(const adsk::core::Ptr<adsk::fusion::BRepBody>& part,
                            const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, std::vector<double>& levels);

  // Cuts `body` (a copy of the part) down to the slab from z0 + offset to
  // z1 - offset above `base_plane`, with a rectangle 1 cm wider on every
  // side than the box (xmin, ymin)-(xmax, ymax) swept by an intersect
  // extrusion. `slices` receives the feature's bodies; true when it holds a
  // collection. The slicing plane, its sketch and the feature stay.
  static bool create_slicing_body(adsk::core::Ptr<adsk::fusion::BRepBody> body,
                                  const adsk::core::Ptr<adsk::fusion::ConstructionPlane>& base_plane,
                                  double xmin, double ymin, double z0, double xmax, double ymax, double z1,
                                  double offset, adsk::core::Ptr<adsk::fusion::BRepBodies>& slices);
};

}  // namespace util
