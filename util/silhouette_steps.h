// The steps that both roads of the silhouette build take for each section
// they outline (the whole part, or one slice of a layer): extrude the
// section, close its valleys against the jaws and drill relief holes at its
// corners, each in a sketch of its own on the section's plane. And the
// multilevel road itself, which walks the part's layers with those steps.
//
// The context is built once by the silhouette build after measuring and
// holds references into its frame; it is valid only during that call.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <string>

#include "util/gripnests_params.h"
#include "util/interlock_prevention.h"
#include "util/relief_holes.h"

namespace util {

// What the build hands the steps of each section: the options, whether
// interlock prevention runs, the two capture records and the tool
// collection.
struct SilhouetteContext {
  const GripnestsParams& params;
  bool interlock_prevention;
  const ReliefHolesClosure& relief;
  const InterlockClosure& interlock;
  // The tool collection the bodies are appended to.
  adsk::core::Ptr<adsk::core::ObjectCollection>& out;
};

// How the steps of one section ended.
enum class SectionOutcome {
  built,             // every step ran
  section_given_up,  // an extrusion or interlock step failed: no relief holes for this section
  build_failed,      // the relief-hole step failed: the whole build ends
};

// A new sketch on the plane in the root component, named; empty when the
// host adds none. Throws std::exception when there is no root component or
// sketch collection.
adsk::core::Ptr<adsk::fusion::Sketch> add_named_sketch(
    const adsk::core::Ptr<adsk::fusion::ConstructionPlane>& plane, const std::string& name);

// Appends every body of `bodies` to `out`; nothing for an empty handle.
// Throws std::exception for an empty `out` when there is a body to append.
void append_bodies(adsk::core::Ptr<adsk::core::ObjectCollection>& out,
                   const adsk::core::Ptr<adsk::fusion::BRepBodies>& bodies);

// The steps of one section whose outline `section` already holds: its
// extrusion by `height`, interlock prevention (when on, inside a catch of
// std::exception that logs "Interlock prevention failed." and goes on) and
// relief holes, the new sketches on `plane` named "interlock_prevention",
// "silhouette_no_il" and "relief_holes" followed by `name_suffix`.
SectionOutcome build_section_tool_bodies(const SilhouetteContext& context,
                                         const adsk::core::Ptr<adsk::fusion::Sketch>& section,
                                         const adsk::core::Ptr<adsk::fusion::ConstructionPlane>& plane,
                                         double height, const std::string& name_suffix);

// What the multilevel road needs of the measured part: the silhouette
// plane and sketch, the height above that plane and the part's box in
// sketch coordinates.
struct MeasuredPart {
  const adsk::core::Ptr<adsk::fusion::BRepBody>& part;
  const adsk::core::Ptr<adsk::fusion::ConstructionPlane>& silhouette_plane;
  const adsk::core::Ptr<adsk::fusion::Sketch>& silhouette;
  double top;
  double xmin, xmax, ymin, ymax;
};

// The layers of a multilevel build, each slice of each layer outlined and
// taken through build_section_tool_bodies. False when the levels can't be
// found or a relief-hole step fails.
bool build_layers(const SilhouetteContext& context, const MeasuredPart& measured);

}  // namespace util
