// One job of the engine: measuring part and jaws in the jaw frame, the
// silhouette of the whole part (or, in multilevel mode, of its layers), the
// copy of the part, and the two cuts into the jaws.
#include "util/gripnest.h"

#include <string>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/interlock_prevention.h"
#include "util/measuring.h"
#include "util/phase_timing.h"
#include "util/relief_holes.h"
#include "util/section_sketch.h"
#include "util/silhouette_steps.h"

namespace util {
namespace {

using adsk::core::ObjectCollection;
using adsk::core::Point3D;
using adsk::core::Ptr;
using namespace adsk::fusion;

// " <what> min/max <axis> - max: (<min>, <max>) ": the minimum comes first,
// although the text names the maximum last.
std::string range_line(const std::string& what, double low, double high) {
  return what + " - max: (" + std::to_string(low) + ", " + std::to_string(high) + ") ";
}

// A jaw's extents in the jaw frame: its oriented box's centre taken into
// the measuring sketch and on into the jaw frame, its length along the
// opening direction (jaw-frame y) and its width across it (x).
struct JawExtents {
  double xmin, xmax, ymin, ymax;
};

bool measure_jaw(const Ptr<ObjectCollection>& jaws, size_t index, const GripnestsOrientation& orientation,
                 const Ptr<Sketch>& sketch, const Ptr<adsk::core::Matrix3D>& Minv, JawExtents& extents) {
  Ptr<BRepBody> jaw = jaws->item(index);
  Ptr<adsk::core::OrientedBoundingBox3D> box = get_oriented_bounding_box(orientation, jaw);
  if (!box) return false;
  Ptr<Point3D> centre = sketch->modelToSketchSpace(box->centerPoint());
  centre->transformBy(Minv);
  extents = {centre->x() - box->width() * 0.5, centre->x() + box->width() * 0.5,
             centre->y() - box->length() * 0.5, centre->y() + box->length() * 0.5};
  const std::string jaw_name = " jaw " + std::to_string(index + 1);
  ensure_logging().log_message(range_line(jaw_name + " min/max x", extents.xmin, extents.xmax), 2);
  ensure_logging().log_message(range_line(jaw_name + " min/max y", extents.ymin, extents.ymax), 2);
  return true;
}

// What measuring finds, in the measuring sketch's frame: the heights of the
// part's horizontal edges, its box, the jaw frame and the jaws' extents.
struct Measurements {
  double zmin = 0.0, zmax = 0.0;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  Ptr<adsk::core::Matrix3D> M, Minv;
  JawExtents jaw1{}, jaw2{};
  // The part's height above the silhouette plane.
  double top() const { return zmax - zmin; }
};

// Measures in a temporary sketch on the spindle face, deleted with its
// plane afterwards; on false both stay in the design.
bool measure(const Ptr<BRepBody>& part, const Ptr<ObjectCollection>& jaws,
             const GripnestsOrientation& orientation, Measurements& m) {
  ScopedPhase phase("measuring");
  Ptr<ConstructionPlane> measuring_plane = orientation.createSpindleFacePlane();
  if (!measuring_plane) return false;
  Ptr<Sketch> measuring = root_component()->sketches()->add(Ptr<adsk::core::Base>(measuring_plane));
  if (!measuring) return false;
  measuring->name("temp_measuring");
  m.M = orientation.getJawFrameTransform(measuring);
  m.Minv = m.M->copy();
  m.Minv->invert();

  if (!get_z_range_of_horizontal_edges(measuring, part, m.zmin, m.zmax)) return false;
  log_info(range_line(" min/max z", m.zmin, m.zmax));

  Ptr<adsk::core::OrientedBoundingBox3D> part_box = get_sketch_aligned_bounding_box(measuring, part);
  if (!part_box) return false;
  Ptr<Point3D> part_centre = measuring->modelToSketchSpace(part_box->centerPoint());
  m.xmin = part_centre->x() - part_box->length() * 0.5;
  m.xmax = part_centre->x() + part_box->length() * 0.5;
  m.ymin = part_centre->y() - part_box->width() * 0.5;
  m.ymax = part_centre->y() + part_box->width() * 0.5;
  log_info(range_line(" min/max x", m.xmin, m.xmax));
  log_info(range_line(" min/max y", m.ymin, m.ymax));

  if (!measure_jaw(jaws, 0, orientation, measuring, m.Minv, m.jaw1)) return false;
  if (!measure_jaw(jaws, 1, orientation, measuring, m.Minv, m.jaw2)) return false;
  measuring->deleteMe();
  measuring_plane->deleteMe();
  return true;
}

}  // namespace

bool Gripnest::create(const Ptr<BRepBody>& part, const Ptr<ObjectCollection>& jaws,
                      const GripnestsOrientation& orientation, const GripnestsParams& params) {
  log_info(params.toString());
  log_info(orientation.toString());
  if (!find_design()) {
    log_error("Error: Cannot get design environment.");
    return false;
  }
  Ptr<ObjectCollection> tools = ObjectCollection::create();
  if (!tools) return false;
  if (!create_silhouette(part, jaws, orientation, params, tools)) return false;
  Ptr<BRepBody> jaw1 = jaws->item(0);
  Ptr<BRepBody> jaw2 = jaws->item(1);
  if (!jaw1 || !jaw2) return false;
  ScopedPhase phase("cuts");
  if (!combine_cut(jaw1, tools, true)) return false;
  return combine_cut(jaw2, tools, false);
}

// The sketches after measuring lie on planes parallel to the measuring
// sketch's and share its in-plane axes, so the part's box and the jaw frame
// measured there hold for them too. The silhouette plane passes through the
// part's lowest horizontal edges, so heights above it run from 0 to top.
bool Gripnest::create_silhouette(const Ptr<BRepBody>& part, const Ptr<ObjectCollection>& jaws,
                                 const GripnestsOrientation& orientation, const GripnestsParams& params,
                                 Ptr<ObjectCollection>& out) {
  const bool multi_level = params.multi_level;
  const bool interlock_prevention = params.interlock_prevention;

  Measurements m;
  if (!measure(part, jaws, orientation, m)) return false;
  const ReliefHolesClosure relief{params,      orientation, m.Minv,     m.jaw1.ymin,
                                  m.jaw2.ymin, m.jaw1.ymax, m.jaw2.ymax};
  const InterlockClosure interlock{orientation, m.Minv,      m.M,        m.jaw1.ymin,
                                   m.jaw2.ymin, m.jaw1.ymax, m.jaw2.ymax};
  const SilhouetteContext context{params, interlock_prevention, relief, interlock, out};

  // Building: the part's outline on the silhouette plane.
  const Ptr<ConstructionPlane> silhouette_plane =
      create_offset_plane(orientation.createSpindleFacePlane(), m.zmin);
  if (!silhouette_plane) return false;
  const Ptr<Sketch> silhouette = add_named_sketch(silhouette_plane, "silhouette");
  if (!silhouette) return false;
  if (!create_slice_sketch(part, silhouette, params)) return false;

  if (multi_level) {
    if (!build_layers(context, {part, silhouette_plane, silhouette, m.top(), m.xmin, m.xmax, m.ymin, m.ymax}))
      return false;
  } else if (build_section_tool_bodies(context, silhouette, silhouette_plane, m.top(), "") !=
             SectionOutcome::built) {
    return false;
  }

  // Final phase: the part itself shapes the pocket too.
  Ptr<BRepBody> copy = copy_body_to_root(part);
  if (!copy) return false;
  out->add(copy);
  log_info("Silhouette bodies: " + std::to_string(out->count()));
  return true;
}

}  // namespace util
