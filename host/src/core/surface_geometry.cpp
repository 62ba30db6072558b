// Host surfaces and face evaluators over OCCT faces.
#include "core/surface_geometry.h"

#include <adsk/core/Point3D.h>
#include <adsk/core/Vector3D.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Surface.hxx>

#include "core/faults.h"
#include "core/object.h"
#include "core/occt_convert.h"
#include "design/plane_frame.h"

namespace adsk {
namespace detail {
namespace {

// Turns OCCT faces and frames into host geometry objects. A face for which a planar frame is found
// becomes a full plane; another face becomes an object that carries only its surface kind. Normals
// come from a separate evaluator, which projects the given point onto the face's surface and reads
// the normal there. The objects hold the frame or face by value and never refer back to a body.
core::SurfaceTypes surfaceTypeOf(GeomAbs_SurfaceType type) {
  switch (type) {
    case GeomAbs_Plane:
      return core::PlaneSurfaceType;
    case GeomAbs_Cylinder:
      return core::CylinderSurfaceType;
    case GeomAbs_Cone:
      return core::ConeSurfaceType;
    case GeomAbs_Sphere:
      return core::SphereSurfaceType;
    case GeomAbs_Torus:
      return core::TorusSurfaceType;
    // Every kind without a host type of its own lands here, such as Bezier, extruded, revolved and
    // offset surfaces as well as B-splines.
    default:
      return core::NurbsSurfaceType;
  }
}

class SurfaceOfFace : public Object<core::Surface> {
 public:
  explicit SurfaceOfFace(core::SurfaceTypes type) : type_(type) {}
  core::SurfaceTypes surfaceType() const override { return type_; }

 private:
  core::SurfaceTypes type_;
};

class PlaneOfFrame : public Object<core::Plane> {
 public:
  explicit PlaneOfFrame(const gp_Ax3& frame) : frame_(frame) {}
  core::SurfaceTypes surfaceType() const override { return core::PlaneSurfaceType; }
  core::Ptr<core::Point3D> origin() const override { return toPoint3D(frame_.Location()); }
  core::Ptr<core::Vector3D> normal() const override { return toVector3D(frame_.Direction().XYZ()); }
  core::Ptr<core::Vector3D> uDirection() const override { return toVector3D(frame_.XDirection().XYZ()); }
  core::Ptr<core::Vector3D> vDirection() const override { return toVector3D(frame_.YDirection().XYZ()); }

 private:
  gp_Ax3 frame_;
};

// The normal at the foot of the point on the face's surface, flipped for a
// reversed face so that it points out of the solid.
class FaceEvaluator : public Object<core::SurfaceEvaluator> {
 public:
  explicit FaceEvaluator(const TopoDS_Face& face) : face_(face) {}

  bool getNormalAtPoint(const core::Ptr<core::Point3D>& point,
                        core::Ptr<core::Vector3D>& normal) const override {
    if (!point || faultInjected("SurfaceEvaluator::getNormalAtPoint")) return false;
    // The projection is onto the whole underlying surface, not the trimmed face, so a point beyond
    // the face's boundary can still get a normal.
    GeomAPI_ProjectPointOnSurf projection(toPnt(*point), BRep_Tool::Surface(face_));
    if (projection.NbPoints() == 0) return false;
    double u = 0.0, v = 0.0;
    // A point can have several feet. For a sphere of radius 5 and a point 7 from its centre, they
    // lie at distances 2 and 12, and the nearer one is used.
    projection.LowerDistanceParameters(u, v);
    BRepLProp_SLProps properties(BRepAdaptor_Surface(face_), u, v, 1, Precision::Confusion());
    // At a singular point such as a cone's apex there is no normal. The caller's handle is then
    // left as it was.
    if (!properties.IsNormalDefined()) return false;
    gp_Dir direction = properties.Normal();
    // The adaptor's normal follows the surface and ignores the face's orientation. Reversing (0,
    // 0, 1) gives (-0, -0, -1), which is where the negative zeros come from.
    if (face_.Orientation() == TopAbs_REVERSED) direction.Reverse();
    // Adding zero turns a negative zero into a plain one.
    normal = ValueFactory::vector(direction.X() + 0.0, direction.Y() + 0.0, direction.Z() + 0.0);
    return true;
  }

 private:
  // Copying a TopoDS_Face shares its geometry and keeps it alive, so the evaluator still works
  // after the body has let the face go.
  TopoDS_Face face_;
};

}  // namespace

core::Ptr<core::Surface> makeSurface(const TopoDS_Face& face) {
  if (std::optional<gp_Ax3> frame = frameOfPlanarFace(face)) return makePlane(*frame);
  return make<SurfaceOfFace>(surfaceTypeOf(BRepAdaptor_Surface(face).GetType()));
}

core::Ptr<core::Plane> makePlane(const gp_Ax3& frame) { return make<PlaneOfFrame>(frame); }

core::Ptr<core::SurfaceEvaluator> makeFaceEvaluator(const TopoDS_Face& face) {
  return make<FaceEvaluator>(face);
}

}  // namespace detail
}  // namespace adsk
