// Frames of planar faces and construction planes.
#include "design/plane_frame.h"

#include <BRepAdaptor_Surface.hxx>
#include <cmath>
#include <gp_Vec.hxx>

#include "design/brep_impl.h"
#include "design/construction_plane_impl.h"

namespace adsk {
namespace detail {

gp_Ax3 frameOfPlane(const gp_Pnt& pointOnPlane, const gp_Dir& normal) {
  // The model axis least aligned with the normal keeps the projection well
  // conditioned; ties go to x, then y.
  const gp_Dir modelAxes[3] = {gp::DX(), gp::DY(), gp::DZ()};
  gp_Dir reference = modelAxes[0];
  double smallestAlignment = std::abs(normal.Dot(reference));
  for (const gp_Dir& axis : modelAxes) {
    const double alignment = std::abs(normal.Dot(axis));
    if (alignment < smallestAlignment) smallestAlignment = alignment, reference = axis;
  }
  const gp_Vec inPlane = gp_Vec(reference) - gp_Vec(normal) * normal.Dot(reference);
  const double height = gp_Vec(gp::Origin(), pointOnPlane).Dot(gp_Vec(normal));
  const gp_Pnt foot = gp::Origin().Translated(gp_Vec(normal) * height);
  return gp_Ax3(foot, normal, gp_Dir(inPlane));
}

std::optional<gp_Ax3> frameOfPlanarFace(const TopoDS_Face& face) {
  BRepAdaptor_Surface surface(face);
  if (surface.GetType() != GeomAbs_Plane) return std::nullopt;
  const gp_Pln plane = surface.Plane();
  gp_Dir normal = plane.Axis().Direction();
  // A plane whose own frame is left-handed has its normal the other way.
  if (!plane.Position().Direct()) normal.Reverse();
  if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
  return frameOfPlane(plane.Location(), normal);
}

std::optional<gp_Ax3> frameOfPlanarEntity(const core::Ptr<core::Base>& entity) {
  if (auto* face = dynamic_cast<BRepFaceImpl*>(entity.get())) {
    if (!face->isValid()) return std::nullopt;
    return frameOfPlanarFace(face->shape());
  }
  if (auto* plane = dynamic_cast<ConstructionPlaneImpl*>(entity.get())) {
    if (!plane->isValid()) return std::nullopt;
    return plane->frame();
  }
  return std::nullopt;
}

}  // namespace detail
}  // namespace adsk
