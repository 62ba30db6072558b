// Jaw stock creation.
//
// The centre of the jaws' top face is found in model space from the part's
// box. The jaws are sketched on a plane through that point parallel to the
// spindle face: the rectangles are laid out in the jaw frame, turned into
// the sketch by the jaw-frame transform and moved onto the centre, then
// extruded against the plane's normal, away from the spindle.
#include "util/jaw_stock_creation.h"

#include <string>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/measuring.h"

namespace util {
namespace {

using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::core::Vector3D;
using adsk::fusion::ConstructionPlane;
using adsk::fusion::Sketch;

// A copy of the direction scaled by the factor.
Ptr<Vector3D> scaled(const Ptr<Vector3D>& direction, double factor) {
  Ptr<Vector3D> vector = direction->copy();
  vector->scaleBy(factor);
  return vector;
}

// The three corners of one jaw's rectangle in the jaw frame (z = 0): the
// first two are the ends of the side across the jaw's thickness at
// x = -length / 2, the third lies at x = length / 2 and sets the other side.
struct JawCorners {
  double x[3];
  double y[3];
};

JawCorners first_jaw_corners(const JawsParams& jaws) {
  const double half_length = jaws.length / 2, near = -jaws.gap / 2, far = -jaws.gap / 2 - jaws.width;
  return {{-half_length, -half_length, half_length}, {far, near, far}};
}

JawCorners second_jaw_corners(const JawsParams& jaws) {
  const double half_length = jaws.length / 2, near = jaws.gap / 2, far = jaws.gap / 2 + jaws.width;
  return {{-half_length, -half_length, half_length}, {near, far, near}};
}

// Draws the jaw's rectangle: each corner p at M p + t in the sketch. False
// when a corner can't be placed or the rectangle is refused.
bool draw_jaw(const Ptr<adsk::fusion::SketchLines>& lines, const JawCorners& corners,
              const Ptr<adsk::core::Matrix3D>& M, const Ptr<Vector3D>& t) {
  Ptr<Point3D> points[3];
  for (int i = 0; i < 3; ++i) {
    points[i] = Point3D::create(corners.x[i], corners.y[i], 0.0);
    if (!points[i]->transformBy(M)) return false;
    points[i]->translateBy(t);
  }
  return static_cast<bool>(lines->addThreePointRectangle(points[0], points[1], points[2]));
}

// The height of the point above the spindle face, read from a sketch made
// for that alone and deleted again with its plane. False when the plane or
// the sketch is not made.
bool height_above_spindle_face(const GripnestsOrientation& orientation, const Ptr<Point3D>& point,
                               double& height) {
  Ptr<ConstructionPlane> plane = orientation.createSpindleFacePlane();
  if (!plane) return false;
  Ptr<Sketch> sketch = root_component()->sketches()->add(plane);
  if (!sketch) {
    plane->deleteMe();
    return false;
  }
  Ptr<Point3D> mapped = sketch->modelToSketchSpace(point);
  sketch->deleteMe();
  plane->deleteMe();
  height = mapped->z();
  return true;
}

}  // namespace

bool create_jaw_stock_bodies(const Ptr<adsk::fusion::BRepBody>& part, const GripnestsOrientation& orientation,
                             const JawsParams& jaws, Ptr<adsk::core::ObjectCollection>& out) {
  Ptr<adsk::core::OrientedBoundingBox3D> box = get_oriented_bounding_box(orientation, part);
  if (!box) return false;
  Ptr<Point3D> centre = box->centerPoint();
  if (!centre) return false;
  const double part_height = box->height();

  // From the box's centre to the top of the jaws, z above the part's bottom.
  Ptr<Point3D> centre_top_of_jaws = centre->copy();
  centre_top_of_jaws->translateBy(scaled(orientation.opening_direction, jaws.x));
  centre_top_of_jaws->translateBy(scaled(orientation.third_axis, jaws.y));
  centre_top_of_jaws->translateBy(scaled(orientation.spindle_direction, jaws.z - 0.5 * part_height));
  log_info("centre_top_of_jaws: (" + std::to_string(centre_top_of_jaws->x()) + ", " +
           std::to_string(centre_top_of_jaws->y()) + ", " + std::to_string(centre_top_of_jaws->z()) + ")");

  double top_height = 0.0;
  if (!height_above_spindle_face(orientation, centre_top_of_jaws, top_height)) return false;
  Ptr<ConstructionPlane> spindle_face_plane = orientation.createSpindleFacePlane();
  if (!spindle_face_plane) return false;
  Ptr<ConstructionPlane> top_plane = create_offset_plane(spindle_face_plane, top_height);
  if (!top_plane) return false;

  Ptr<Sketch> sketch = root_component()->sketches()->add(top_plane);
  if (!sketch) return false;
  Ptr<adsk::fusion::SketchLines> lines = sketch->sketchCurves()->sketchLines();
  if (!lines) return false;
  Ptr<Point3D> q = sketch->modelToSketchSpace(centre_top_of_jaws);
  Ptr<Vector3D> t = Vector3D::create(q->x(), q->y(), 0.0);
  // Without the offset the jaws would be drawn about the sketch's origin.
  if (!t) return false;

  Ptr<adsk::core::Matrix3D> M = orientation.getJawFrameTransform(sketch);
  if (!draw_jaw(lines, first_jaw_corners(jaws), M, t)) return false;
  if (!draw_jaw(lines, second_jaw_corners(jaws), M, t)) return false;

  Ptr<adsk::fusion::Profiles> profiles = sketch->profiles();
  for (size_t i = 0; i < 2; ++i) {
    Ptr<adsk::fusion::BRepBodies> bodies;
    if (!extrude_new_body_by_distance(bodies, profiles->item(i), -jaws.height)) return false;
    // A missing body must not pass for a jaw.
    Ptr<adsk::fusion::BRepBody> jaw = bodies->item(0);
    if (!jaw) return false;
    out->add(jaw);
  }
  return true;
}

}  // namespace util
