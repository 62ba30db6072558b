// One job of the engine: measuring part and jaws in the jaw frame, the
// silhouette of the whole part (or, in multilevel mode, of its layers), the
// copy of the part, and the two cuts into the jaws.
#include "util/gripnest.h"

#include <string>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/interlock_prevention.h"
#include "util/measuring.h"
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
  if (!combine_cut(jaw1, tools, true)) return false;
  return combine_cut(jaw2, tools, false);
}

// Measuring happens in a temporary sketch on the spindle face; the later
// sketches lie on planes parallel to it and share its in-plane axes, so the
// part's box and the jaw frame measured there hold for them too. The
// silhouette plane passes through the part's lowest horizontal edges, so
// heights above it run from 0 to top.
bool Gripnest::create_silhouette(const Ptr<BRepBody>& part, const Ptr<ObjectCollection>& jaws,
                                 const GripnestsOrientation& orientation, const GripnestsParams& params,
                                 Ptr<ObjectCollection>& out) {
  const bool multi_level = params.multi_level;
  const bool interlock_prevention = params.interlock_prevention;

  // Measuring.
  Ptr<ConstructionPlane> measuring_plane = orientation.createSpindleFacePlane();
  if (!measuring_plane) return false;
  Ptr<Sketch> measuring = root_component()->sketches()->add(Ptr<adsk::core::Base>(measuring_plane));
  if (!measuring) return false;
  measuring->name("temp_measuring");
  const Ptr<adsk::core::Matrix3D> M = orientation.getJawFrameTransform(measuring);
  const Ptr<adsk::core::Matrix3D> Minv = M->copy();
  Minv->invert();

  double zmin = 0.0, zmax = 0.0;
  if (!get_z_range_of_horizontal_edges(measuring, part, zmin, zmax)) return false;
  const double top = zmax - zmin;
  log_info(range_line(" min/max z", zmin, zmax));

  Ptr<adsk::core::OrientedBoundingBox3D> part_box = get_sketch_aligned_bounding_box(measuring, part);
  if (!part_box) return false;
  Ptr<Point3D> part_centre = measuring->modelToSketchSpace(part_box->centerPoint());
  const double xmin = part_centre->x() - part_box->length() * 0.5;
  const double xmax = part_centre->x() + part_box->length() * 0.5;
  const double ymin = part_centre->y() - part_box->width() * 0.5;
  const double ymax = part_centre->y() + part_box->width() * 0.5;
  log_info(range_line(" min/max x", xmin, xmax));
  log_info(range_line(" min/max y", ymin, ymax));

  JawExtents jaw1{}, jaw2{};
  if (!measure_jaw(jaws, 0, orientation, measuring, Minv, jaw1)) return false;
  if (!measure_jaw(jaws, 1, orientation, measuring, Minv, jaw2)) return false;
  measuring->deleteMe();
  measuring_plane->deleteMe();

  const ReliefHolesClosure relief{params, orientation, Minv, jaw1.ymin, jaw2.ymin, jaw1.ymax, jaw2.ymax};
  const InterlockClosure interlock{orientation, Minv, M, jaw1.ymin, jaw2.ymin, jaw1.ymax, jaw2.ymax};
  const SilhouetteContext context{params, interlock_prevention, relief, interlock, out};

  // Building: the part's outline on the silhouette plane.
  const Ptr<ConstructionPlane> silhouette_plane =
      create_offset_plane(orientation.createSpindleFacePlane(), zmin);
  if (!silhouette_plane) return false;
  const Ptr<Sketch> silhouette = add_named_sketch(silhouette_plane, "silhouette");
  if (!silhouette) return false;
  if (!create_slice_sketch(part, silhouette, params)) return false;

  if (multi_level) {
    if (!build_layers(context, {part, silhouette_plane, silhouette, top, xmin, xmax, ymin, ymax}))
      return false;
  } else if (build_section_tool_bodies(context, silhouette, silhouette_plane, top, "") !=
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
