// The describing questions of the host's curve kinds (a line's ends, an arc's
// centre and angles, a B-spline's degree), answered from the OCCT curve
// behind each, and the host's way to make a B-spline curve.
#include <adsk/core/Curve3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/Vector3D.h>

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <cmath>

#include "core/curve_geometry.h"
#include "core/faults.h"
#include "core/occt_convert.h"

namespace adsk {
namespace core {
namespace {

using detail::CurveGeometry;

// Knots closer than this are one knot of higher multiplicity.
constexpr double kKnotTolerance = 1e-12;

const CurveGeometry& geometryOf(const Curve3D* curve) { return dynamic_cast<const CurveGeometry&>(*curve); }

// The curve under any trimming.
Handle(Geom_Curve) basisOf(const CurveGeometry& geometry) {
  Handle(Geom_Curve) curve = geometry.curve;
  while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) curve = trimmed->BasisCurve();
  return curve;
}

template <class Conic>
Handle(Conic) conicOf(const Curve3D* curve) {
  return Handle(Conic)::DownCast(basisOf(geometryOf(curve)));
}

// The angle where an arc starts, in [0, 2 pi), and its end at the same
// distance along: angles of a conic are its parameters.
double startAngleOf(const CurveGeometry& geometry) {
  const double angle = std::fmod(geometry.first, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}
double endAngleOf(const CurveGeometry& geometry) {
  return startAngleOf(geometry) + (geometry.last - geometry.first);
}

// A B-spline curve of the kind NurbsCurve3D stands for: the curve itself, or
// the exact conversion of a conic over its range.
Handle(Geom_BSplineCurve) bsplineOf(const Curve3D* curve) {
  const CurveGeometry& geometry = geometryOf(curve);
  if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(basisOf(geometry))) return bspline;
  return GeomConvert::CurveToBSplineCurve(
      new Geom_TrimmedCurve(geometry.curve, geometry.first, geometry.last));
}

}  // namespace

Ptr<Point3D> Line3D::startPoint() const {
  const CurveGeometry& geometry = geometryOf(this);
  return detail::toPoint3D(geometry.curve->Value(geometry.first));
}
Ptr<Point3D> Line3D::endPoint() const {
  const CurveGeometry& geometry = geometryOf(this);
  return detail::toPoint3D(geometry.curve->Value(geometry.last));
}

Ptr<Point3D> Arc3D::center() const { return detail::toPoint3D(conicOf<Geom_Circle>(this)->Location()); }
Ptr<Vector3D> Arc3D::normal() const {
  return detail::toVector3D(conicOf<Geom_Circle>(this)->Axis().Direction().XYZ());
}
double Arc3D::radius() const { return conicOf<Geom_Circle>(this)->Radius(); }
double Arc3D::startAngle() const { return startAngleOf(geometryOf(this)); }
double Arc3D::endAngle() const { return endAngleOf(geometryOf(this)); }

Ptr<Point3D> Circle3D::center() const { return detail::toPoint3D(conicOf<Geom_Circle>(this)->Location()); }
Ptr<Vector3D> Circle3D::normal() const {
  return detail::toVector3D(conicOf<Geom_Circle>(this)->Axis().Direction().XYZ());
}
double Circle3D::radius() const { return conicOf<Geom_Circle>(this)->Radius(); }

Ptr<Point3D> Ellipse3D::center() const { return detail::toPoint3D(conicOf<Geom_Ellipse>(this)->Location()); }
Ptr<Vector3D> Ellipse3D::normal() const {
  return detail::toVector3D(conicOf<Geom_Ellipse>(this)->Axis().Direction().XYZ());
}
Ptr<Vector3D> Ellipse3D::majorAxis() const {
  return detail::toVector3D(conicOf<Geom_Ellipse>(this)->XAxis().Direction().XYZ());
}
double Ellipse3D::majorRadius() const { return conicOf<Geom_Ellipse>(this)->MajorRadius(); }
double Ellipse3D::minorRadius() const { return conicOf<Geom_Ellipse>(this)->MinorRadius(); }

Ptr<Point3D> EllipticalArc3D::center() const {
  return detail::toPoint3D(conicOf<Geom_Ellipse>(this)->Location());
}
Ptr<Vector3D> EllipticalArc3D::normal() const {
  return detail::toVector3D(conicOf<Geom_Ellipse>(this)->Axis().Direction().XYZ());
}
Ptr<Vector3D> EllipticalArc3D::majorAxis() const {
  return detail::toVector3D(conicOf<Geom_Ellipse>(this)->XAxis().Direction().XYZ());
}
double EllipticalArc3D::majorRadius() const { return conicOf<Geom_Ellipse>(this)->MajorRadius(); }
double EllipticalArc3D::minorRadius() const { return conicOf<Geom_Ellipse>(this)->MinorRadius(); }
double EllipticalArc3D::startAngle() const { return startAngleOf(geometryOf(this)); }
double EllipticalArc3D::endAngle() const { return endAngleOf(geometryOf(this)); }

// The flat knot vector becomes OCCT's distinct knots with multiplicities;
// OCCT checks the rest (multiplicities against the degree and the number of
// points) and throws on a misfit.
Ptr<NurbsCurve3D> NurbsCurve3D::createNonRational(const std::vector<Ptr<Point3D>>& controlPoints, int degree,
                                                  const std::vector<double>& knots, bool isPeriodic) {
  if (detail::faultInjected("NurbsCurve3D::createNonRational")) return nullptr;
  const size_t count = controlPoints.size();
  if (isPeriodic || degree < 1 || count < static_cast<size_t>(degree) + 1 ||
      knots.size() != count + static_cast<size_t>(degree) + 1)
    return nullptr;
  TColgp_Array1OfPnt poles(1, static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    if (!controlPoints[i]) return nullptr;
    poles.SetValue(static_cast<int>(i) + 1, detail::toPnt(*controlPoints[i]));
  }
  std::vector<double> distinct;
  std::vector<int> multiplicities;
  for (double knot : knots) {
    if (!distinct.empty() && knot < distinct.back() - kKnotTolerance) return nullptr;
    if (!distinct.empty() && knot - distinct.back() <= kKnotTolerance) {
      ++multiplicities.back();
    } else {
      distinct.push_back(knot);
      multiplicities.push_back(1);
    }
  }
  TColStd_Array1OfReal occtKnots(1, static_cast<int>(distinct.size()));
  TColStd_Array1OfInteger occtMultiplicities(1, static_cast<int>(distinct.size()));
  for (size_t i = 0; i < distinct.size(); ++i) {
    occtKnots.SetValue(static_cast<int>(i) + 1, distinct[i]);
    occtMultiplicities.SetValue(static_cast<int>(i) + 1, multiplicities[i]);
  }
  try {
    Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, occtKnots, occtMultiplicities, degree);
    return detail::makeCurve3D(curve, curve->FirstParameter(), curve->LastParameter());
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

int NurbsCurve3D::degree() const { return bsplineOf(this)->Degree(); }
int NurbsCurve3D::controlPointCount() const { return bsplineOf(this)->NbPoles(); }
bool NurbsCurve3D::isRational() const { return bsplineOf(this)->IsRational(); }

}  // namespace core
}  // namespace adsk
