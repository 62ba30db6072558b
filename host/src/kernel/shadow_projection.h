// The orthographic projection onto a plane that the shadow is cast by, and the
// pieces of curve that images of edges are made of.
#pragma once

#include <Geom_Curve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace kernel::shadow {

// Projection along the plane's normal onto the plane, with a right-handed frame
// whose main direction is that normal (the plane's own frame may be
// left-handed, which would turn "counter-clockwise" around).
class PlaneProjection {
 public:
  explicit PlaneProjection(const gp_Pln& plane)
      : frame_(plane.Location(), plane.Axis().Direction(), plane.XAxis().Direction()) {}

  const gp_Ax3& frame() const { return frame_; }
  const gp_Dir& normal() const { return frame_.Direction(); }

  gp_Vec vector(const gp_Vec& v) const {
    return v - gp_Vec(normal()) * v.Dot(gp_Vec(normal()));
  }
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
};

}  // namespace kernel::shadow
