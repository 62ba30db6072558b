// Host curve geometry (Line3D, Arc3D, ... NurbsCurve3D) over a trimmed OCCT
// curve, and the evaluator it hands out.
#pragma once

#include <adsk/core/Curve3D.h>

#include <Geom_Curve.hxx>

namespace adsk {
namespace detail {

// The OCCT side of every host curve object.
struct CurveGeometry {
  Handle(Geom_Curve) curve;
  double first = 0.0;
  double last = 0.0;
};

// A host curve of the kind the OCCT curve is (a full circle is a Circle3D,
// part of one an Arc3D, and so on; anything without an exact host kind is a
// NurbsCurve3D), over [first, last].
core::Ptr<core::Curve3D> makeCurve3D(const Handle(Geom_Curve) & curve, double first, double last);

// The OCCT side of a host curve; null for an empty handle.
const CurveGeometry* curveGeometryOf(const core::Ptr<core::Curve3D>& curve);

}  // namespace detail
}  // namespace adsk
