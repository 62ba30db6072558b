// The tool bodies of one outlined section: its extrusion, its interlock
// prevention and its relief holes.
#include <exception>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/phase_timing.h"
#include "util/section_sketch.h"
#include "util/silhouette_steps.h"

namespace util {
namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;

}  // namespace

Ptr<Sketch> add_named_sketch(const Ptr<ConstructionPlane>& plane, const std::string& name) {
  Ptr<Sketch> sketch = root_component()->sketches()->add(Ptr<adsk::core::Base>(plane));
  if (sketch) sketch->name(name);
  return sketch;
}

void append_bodies(Ptr<adsk::core::ObjectCollection>& out, const Ptr<BRepBodies>& bodies) {
  if (!bodies) return;
  for (size_t index = 0; index < bodies->count(); ++index) out->add(bodies->item(index));
}

// The relief holes follow the outline that the jaws will meet: the first
// interlock body's, whose valleys are closed, when interlock prevention gave
// bodies; the section's own otherwise. Only that first body is projected.
SectionOutcome build_section_tool_bodies(const SilhouetteContext& context, const Ptr<Sketch>& section,
                                         const Ptr<ConstructionPlane>& plane, double height,
                                         const std::string& name_suffix) {
  Ptr<BRepBodies> bodies;
  if (!create_extruded_profile(section, height, bodies)) return SectionOutcome::section_given_up;
  append_bodies(context.out, bodies);

  Ptr<Sketch> relief_input = section;
  if (context.interlock_prevention) {
    ScopedPhase phase("interlock prevention");
    try {
      Ptr<Sketch> interlock = add_named_sketch(plane, "interlock_prevention" + name_suffix);
      if (!interlock) return SectionOutcome::section_given_up;
      Ptr<BRepBodies> interlock_bodies;
      if (!context.interlock.create_interlock_prevention_bodies(section, interlock, height, interlock_bodies))
        return SectionOutcome::section_given_up;
      if (interlock_bodies) {
        append_bodies(context.out, interlock_bodies);
        Ptr<Sketch> closed_outline = add_named_sketch(plane, "silhouette_no_il" + name_suffix);
        if (!closed_outline) return SectionOutcome::section_given_up;
        ScopedPhase projection("projection");
        closed_outline->project(Ptr<adsk::core::Base>(interlock_bodies->item(0)));
        relief_input = closed_outline;
      }
    } catch (const std::exception& failure) {
      ensure_logging().log_message(std::string("Interlock prevention failed.") + failure.what(), 2);
    }
  }

  Ptr<Sketch> holes = add_named_sketch(plane, "relief_holes" + name_suffix);
  if (!holes) return SectionOutcome::build_failed;
  Ptr<BRepBodies> hole_bodies;
  {
    ScopedPhase phase("relief holes");
    if (!context.relief.process_relief_holes(relief_input, holes, height, hole_bodies))
      return SectionOutcome::build_failed;
  }
  append_bodies(context.out, hole_bodies);
  return SectionOutcome::built;
}

}  // namespace util
