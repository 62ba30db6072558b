// The orthographic projection onto a plane that the shadow is cast by, the
// pieces of curve that images of edges are made of, and the tolerances that
// the shadow's steps share.
#pragma once

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <algorithm>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace kernel::shadow {

// Images whose extent stays below this (cm) are a point. Collapsing longer
// images would lose the small regions they bound.
constexpr double kCollapsedImage = 1e-5;
// A surface's axis within this angle (radians) of the normal, or of square to
// it, counts as along or across it.
constexpr double kAxisAlignment = 1e-12;

// Projection along the plane's normal onto the plane, with a right-handed frame
// whose main direction is that normal (the plane's own frame may be
// left-handed, which would turn "counter-clockwise" around).
class PlaneProjection {
 public:
  explicit PlaneProjection(const gp_Pln& plane)
      : frame_(plane.Location(), plane.Axis().Direction(), plane.XAxis().Direction()) {}

  const gp_Ax3& frame() const { return frame_; }
  const gp_Dir& normal() const { return frame_.Direction(); }

  gp_Vec vector(const gp_Vec& v) const { return v - gp_Vec(normal()) * v.Dot(gp_Vec(normal())); }
  gp_Pnt point(const gp_Pnt& p) const {
    return frame_.Location().Translated(vector(gp_Vec(frame_.Location(), p)));
  }
  // Coordinates along the frame's x and y directions.
  double u(const gp_Pnt& p) const { return gp_Vec(frame_.Location(), p).Dot(gp_Vec(frame_.XDirection())); }
  double v(const gp_Pnt& p) const { return gp_Vec(frame_.Location(), p).Dot(gp_Vec(frame_.YDirection())); }

 private:
  gp_Ax3 frame_;
};

// A piece of an image: `curve` lies in the plane and is used over [first, last].
struct ImageCurve {
  Handle(Geom_Curve) curve;
  double first = 0;
  double last = 0;

  // Distance from the point to the piece, within its range (on closed curves
  // too, where projecting onto the whole curve would not do).
  double distanceTo(const gp_Pnt& point) const {
    double distance = std::min(point.Distance(curve->Value(first)), point.Distance(curve->Value(last)));
    GeomAPI_ProjectPointOnCurve projection(point, curve, first, last);
    if (projection.NbPoints() > 0) distance = std::min(distance, projection.LowerDistance());
    return distance;
  }
};

}  // namespace kernel::shadow
