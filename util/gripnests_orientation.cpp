// The orientation record and the jaw frame.
#include "util/gripnests_orientation.h"

#include <cmath>
#include <string>

#include "util/design_helpers.h"

namespace util {
namespace {

using adsk::core::Ptr;

// Two face normals whose dot product is no further than this from zero are
// perpendicular (about 6e-8 degrees off a right angle). The engine needs an
// orthonormal frame: an opening direction in the spindle face's plane and a
// unit third axis.
constexpr double kPerpendicularDotTolerance = 1e-9;

// The unit outward normal of a face at its point on face; empty when the
// host gives no point, evaluator or normal.
Ptr<adsk::core::Vector3D> unit_normal_of(const Ptr<adsk::fusion::BRepFace>& face) {
  if (!face) return nullptr;
  Ptr<adsk::core::Point3D> point = face->pointOnFace();
  if (!point) return nullptr;
  Ptr<adsk::core::SurfaceEvaluator> evaluator = face->evaluator();
  if (!evaluator) return nullptr;
  Ptr<adsk::core::Vector3D> normal;
  if (!evaluator->getNormalAtPoint(point, normal)) return nullptr;
  normal->normalize();
  return normal;
}

std::string triple(const Ptr<adsk::core::Vector3D>& v) {
  return std::to_string(v->x()) + ", " + std::to_string(v->y()) + ", " + std::to_string(v->z());
}

}  // namespace

GripnestsOrientation::Construction GripnestsOrientation::construct(
    const Ptr<adsk::fusion::BRepFace>& spindle_face, const Ptr<adsk::fusion::BRepFace>& opening_face) {
  Construction result;
  result.spindle_direction = unit_normal_of(spindle_face);
  if (!result.spindle_direction) return result;
  result.opening_direction = unit_normal_of(opening_face);
  if (!result.opening_direction) return result;
  const double dot = result.spindle_direction->dotProduct(result.opening_direction);
  if (std::abs(dot) > kPerpendicularDotTolerance) return result;
  result.third_axis = result.spindle_direction->crossProduct(result.opening_direction);
  result.valid = true;
  return result;
}

GripnestsOrientation::GripnestsOrientation(const Ptr<adsk::fusion::BRepFace>& spindle,
                                           const Ptr<adsk::fusion::BRepFace>& opening)
    : GripnestsOrientation(spindle, opening, construct(spindle, opening)) {}

GripnestsOrientation::GripnestsOrientation(const Ptr<adsk::fusion::BRepFace>& spindle,
                                           const Ptr<adsk::fusion::BRepFace>& opening,
                                           Construction construction)
    : spindle_face(spindle),
      opening_face(opening),
      spindle_direction(std::move(construction.spindle_direction)),
      opening_direction(std::move(construction.opening_direction)),
      third_axis(std::move(construction.third_axis)),
      valid(construction.valid) {}

Ptr<adsk::fusion::ConstructionPlane> GripnestsOrientation::createSpindleFacePlane() const {
  if (!valid) return nullptr;
  Ptr<adsk::fusion::Component> root = root_component();
  Ptr<adsk::fusion::ConstructionPlanes> planes = root->constructionPlanes();
  if (!planes) return nullptr;
  Ptr<adsk::fusion::ConstructionPlaneInput> input = planes->createInput();
  if (!input) return nullptr;
  input->setByOffset(Ptr<adsk::core::Base>(spindle_face), adsk::core::ValueInput::createByReal(0.0));
  return planes->add(input);
}

// The rotation about the sketch normal that carries the sketch's own y axis
// onto the opening direction, both taken into sketch space.
Ptr<adsk::core::Matrix3D> GripnestsOrientation::getJawFrameTransform(
    const Ptr<adsk::fusion::Sketch>& sketch) const {
  Ptr<adsk::core::Matrix3D> transform = sketch->transform();
  Ptr<adsk::core::Point3D> origin;
  Ptr<adsk::core::Vector3D> x_axis, y_axis, z_axis;
  transform->getAsCoordinateSystem(origin, x_axis, y_axis, z_axis);
  transform->invert();

  Ptr<adsk::core::Vector3D> opening_in_sketch = opening_direction->copy();
  opening_in_sketch->transformBy(transform);
  Ptr<adsk::core::Vector3D> y_in_sketch = y_axis->copy();
  y_in_sketch->transformBy(transform);

  Ptr<adsk::core::Matrix3D> rotation = adsk::core::Matrix3D::create();
  rotation->setToRotateTo(y_in_sketch, opening_in_sketch, adsk::core::Vector3D::create(0.0, 0.0, 1.0));
  return rotation;
}

std::string GripnestsOrientation::toString() const {
  if (!valid) return "GripnestsOrientation(UNDEFINED)";
  return "GripnestsOrientation([" + triple(spindle_direction) + "] - [" + triple(opening_direction) + "])";
}

}  // namespace util
