// Section sketches: the projected, offset outline of a body, and its
// extrusion into tool bodies.
#include "util/section_sketch.h"

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/phase_timing.h"

namespace util {
namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;

// The offset grows the outline toward this point (sketch coordinates), a
// kilometre out along both axes, outside any part.
constexpr double kDirectionPointCoordinate = 100000.0;

}  // namespace

// The offset curves are added beside the projected ones, which are then
// deleted: the collection holds exactly the projected curves. A projection
// or offset that the host fails must not pass for an empty section, so both
// give false, the sketch keeping what it holds.
bool create_slice_sketch(const Ptr<BRepBody>& body, const Ptr<Sketch>& sketch,
                         const GripnestsParams& params) {
  log_info("In create_slice_sketch:");
  const double clearance = params.all_around_clearance;
  Ptr<SketchCurves> curves = sketch->sketchCurves();
  if (!curves) return false;
  {
    ScopedPhase phase("projection");
    if (!sketch->project(body)) return false;
  }
  Ptr<adsk::core::Point3D> direction_point =
      adsk::core::Point3D::create(kDirectionPointCoordinate, kDirectionPointCoordinate, 0.0);
  if (!direction_point) return false;
  if (curves->count() == 0) return true;
  Ptr<adsk::core::ObjectCollection> projected = adsk::core::ObjectCollection::create();
  if (!projected) return false;
  for (size_t index = 0; index < curves->count(); ++index) projected->add(curves->item(index));
  if (clearance > 0) {
    ScopedPhase phase("offset");
    if (!sketch->offset(projected, direction_point, clearance)) return false;
    for (size_t index = 0; index < projected->count(); ++index) {
      Ptr<SketchCurve> curve = projected->item(index);
      curve->deleteMe();
    }
  }
  return true;
}

bool create_extruded_profile(const Ptr<Sketch>& sketch, double distance, Ptr<BRepBodies>& bodies) {
  log_info("In create_extruded_profile:");
  Ptr<adsk::core::ObjectCollection> profiles = adsk::core::ObjectCollection::create();
  if (!profiles) return false;
  const size_t count = sketch->profiles()->count();
  if (count == 0) return true;
  for (size_t index = 0; index < count; ++index) profiles->add(sketch->profiles()->item(index));
  return extrude_new_body(bodies, profiles, distance);
}

}  // namespace util
