// Sketch curve geometry from points, over OCCT's curve makers.
#include "sketch/sketch_curve_geometry.h"

#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

#include "core/tolerances.h"

namespace adsk {
namespace detail {
namespace {

// A sweep this close to a full turn (radians) is a full turn.
constexpr double kFullTurnTolerance = 1e-9;
// Interpolation tolerance of the fitted spline: points closer (cm) are one.
constexpr double kFitTolerance = 1e-7;

// The conics built on this axis have parameters that grow counter-clockwise seen from +z.
// arcThroughPoints() does not use it: there the order of the three points sets the axis, which
// points along -z for a clockwise arc.
const gp_Dir kNormal(0.0, 0.0, 1.0);

bool distinct(const gp_Pnt& a, const gp_Pnt& b) { return a.Distance(b) > kPointEqualityTolerance; }

// The geometry of a trimmed curve: its basis over the trimmed range.
CurveGeometry untrimmed(const Handle(Geom_TrimmedCurve) & trimmed) {
  // CurveGeometry carries its own range, so the trimming wrapper is dropped and the curve stored
  // is the full circle, with the arc's bounds beside it.
  return {trimmed->BasisCurve(), trimmed->FirstParameter(), trimmed->LastParameter()};
}

Handle(TColgp_HArray1OfPnt) pointArray(const std::vector<gp_Pnt>& points) {
  // OCCT arrays here are numbered from 1, so points[0] goes to index 1 and the last point to index
  // size().
  Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) array->SetValue(static_cast<int>(i) + 1, points[i]);
  return array;
}

}  // namespace

std::optional<CurveGeometry> lineGeometry(const gp_Pnt& start, const gp_Pnt& end) {
  // This must come before gp_Dir, which throws on a vector of no length. The direction is a unit
  // vector, so the line's parameter is a length: (0, 0) to (3, 4) gets the range 0 to 5.
  if (!distinct(start, end)) return std::nullopt;
  return CurveGeometry{new Geom_Line(start, gp_Dir(gp_Vec(start, end))), 0.0, start.Distance(end)};
}

std::optional<CurveGeometry> arcThroughPoints(const gp_Pnt& start, const gp_Pnt& through, const gp_Pnt& end) {
  if (!distinct(start, through) || !distinct(through, end) || !distinct(start, end)) return std::nullopt;
  GC_MakeArcOfCircle arc(start, through, end);
  // Three distinct points on one straight line pass the test above but lie on no circle, and end
  // here.
  if (!arc.IsDone()) return std::nullopt;
  return untrimmed(arc.Value());
}

std::optional<CurveGeometry> arcByCenterStartSweep(const gp_Pnt& center, const gp_Pnt& start, double sweep) {
  const double radius = center.Distance(start);
  // The radius is tested before a direction is made from center to start. A full turn or more is
  // refused with the tolerance kindOfGeometry() uses, so an arc made here isn't taken for a circle
  // there.
  if (radius <= kPointEqualityTolerance || std::abs(sweep) <= kAngularTolerance ||
      std::abs(sweep) >= 2 * M_PI - kFullTurnTolerance)
    return std::nullopt;
  // The frame's x axis points at start, which puts parameter 0 there. With center (0, 0), start
  // (1, 0) and sweep -pi/2, the range is -pi/2 to 0 and runs from (0, -1) to (1, 0).
  Handle(Geom_Circle) circle =
      new Geom_Circle(gp_Ax2(center, kNormal, gp_Dir(gp_Vec(center, start))), radius);
  return sweep > 0 ? CurveGeometry{circle, 0.0, sweep} : CurveGeometry{circle, sweep, 0.0};
}

std::optional<CurveGeometry> circleGeometry(const gp_Pnt& center, double radius) {
  // Written as a negated comparison so that a NaN radius is refused too.
  if (!(radius > kPointEqualityTolerance)) return std::nullopt;
  return CurveGeometry{new Geom_Circle(gp_Ax2(center, kNormal), radius), 0.0, 2 * M_PI};
}

// In the frame of the given axis (x along it), the ellipse through the point
// (x, y) has the other radius |y| / sqrt(1 - x^2 / a^2).
std::optional<CurveGeometry> ellipseGeometry(const gp_Pnt& center, const gp_Pnt& axisPoint,
                                             const gp_Pnt& point) {
  const double axisRadius = center.Distance(axisPoint);
  if (axisRadius <= kPointEqualityTolerance) return std::nullopt;
  const gp_Dir axis(gp_Vec(center, axisPoint));
  const gp_Vec toPoint(center, point);
  // x is a fraction of the axis radius while y stays a length. For an axis point (4, 0) and a
  // point (2, 3) about the origin, x is 0.5, y is 3 and the other radius is 3 / sqrt(0.75), about
  // 3.46.
  const double x = toPoint.Dot(gp_Vec(axis)) / axisRadius;
  const double y = toPoint.Dot(gp_Vec(kNormal.Crossed(axis)));
  // A point level with the axis end or beyond it fits no such ellipse, and would make the root
  // below zero or undefined.
  if (std::abs(x) >= 1.0) return std::nullopt;
  const double otherRadius = std::abs(y) / std::sqrt(1.0 - x * x);
  if (otherRadius <= kPointEqualityTolerance) return std::nullopt;
  // Geom_Ellipse needs its major radius to be no smaller than its minor one. When the given axis
  // is the shorter, the frame turns a quarter, so parameter 0 no longer lies at axisPoint.
  const bool axisIsMajor = axisRadius >= otherRadius;
  const gp_Dir major = axisIsMajor ? axis : kNormal.Crossed(axis);
  Handle(Geom_Ellipse) ellipse = new Geom_Ellipse(
      gp_Ax2(center, kNormal, major), std::max(axisRadius, otherRadius), std::min(axisRadius, otherRadius));
  return CurveGeometry{ellipse, 0.0, 2 * M_PI};
}

std::optional<CurveGeometry> ellipticalArcGeometry(const gp_Pnt& center, double majorAxisAngle,
                                                   double majorRadius, double minorRadius, double startAngle,
                                                   double endAngle) {
  if (!(minorRadius > kPointEqualityTolerance) || majorRadius < minorRadius || !(endAngle > startAngle) ||
      endAngle - startAngle >= 2 * M_PI - kFullTurnTolerance)
    return std::nullopt;
  const gp_Dir major(std::cos(majorAxisAngle), std::sin(majorAxisAngle), 0.0);
  return CurveGeometry{new Geom_Ellipse(gp_Ax2(center, kNormal, major), majorRadius, minorRadius), startAngle,
                       endAngle};
}

// A conic arc is the rational quadratic Bezier over start, apex and end with
// the apex weighted rho / (1 - rho): rho 0.5 gives weight 1, a parabola.
std::optional<CurveGeometry> conicGeometry(const gp_Pnt& start, const gp_Pnt& end, const gp_Pnt& apex,
                                           double rho) {
  if (!(rho > 0.0 && rho < 1.0)) return std::nullopt;
  // The cross product is the chord's length times the apex's distance from the chord's line, so
  // this compares that distance with the tolerance. Coincident start and end give 0 <= 0 and are
  // refused as well.
  if (gp_Vec(start, apex).Crossed(gp_Vec(start, end)).Magnitude() <=
      kPointEqualityTolerance * start.Distance(end))
    return std::nullopt;
  TColgp_Array1OfPnt poles(1, 3);
  poles.SetValue(1, start);
  poles.SetValue(2, apex);
  poles.SetValue(3, end);
  TColStd_Array1OfReal weights(1, 3);
  weights.SetValue(1, 1.0);
  weights.SetValue(2, rho / (1.0 - rho));
  weights.SetValue(3, 1.0);
  TColStd_Array1OfReal knots(1, 2);
  knots.SetValue(1, 0.0);
  knots.SetValue(2, 1.0);
  TColStd_Array1OfInteger multiplicities(1, 2);
  // Multiplicity 3, the degree plus one, at both knots clamps the curve to start and end; the sum
  // 6 matches 3 poles + degree 2 + 1.
  multiplicities.SetValue(1, 3);
  multiplicities.SetValue(2, 3);
  return CurveGeometry{new Geom_BSplineCurve(poles, weights, knots, multiplicities, 2), 0.0, 1.0};
}

std::optional<CurveGeometry> fittedSplineGeometry(const std::vector<gp_Pnt>& points) {
  if (points.size() < 2) return std::nullopt;
  // Only neighbours are compared, so a curve may pass through the same place twice.
  for (size_t i = 1; i < points.size(); ++i)
    if (!distinct(points[i - 1], points[i])) return std::nullopt;
  // Closing takes at least three points besides the repeated one; a, b, a stays an open spline
  // that returns to its start.
  const bool closed = points.size() > 3 && !distinct(points.front(), points.back());
  // A periodic interpolation returns to its first point by itself, so the repeated last point is
  // left out; kept, it would add a span of no length.
  const std::vector<gp_Pnt> fit(points.begin(), closed ? points.end() - 1 : points.end());
  try {
    GeomAPI_Interpolate interpolation(pointArray(fit), closed, kFitTolerance);
    interpolation.Perform();
    if (!interpolation.IsDone()) return std::nullopt;
    Handle(Geom_BSplineCurve) curve = interpolation.Curve();
    return CurveGeometry{curve, curve->FirstParameter(), curve->LastParameter()};
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

std::optional<CurveGeometry> controlPointSplineGeometry(const std::vector<gp_Pnt>& points, int degree) {
  if (degree < 1 || points.size() <= static_cast<size_t>(degree)) return std::nullopt;
  // Five points of degree 3 give 2 spans: knots 0, 1, 2 with multiplicities 4, 1, 4, whose sum 9
  // is 5 poles + 3 + 1.
  const int spans = static_cast<int>(points.size()) - degree;
  TColStd_Array1OfReal knots(1, spans + 1);
  TColStd_Array1OfInteger multiplicities(1, spans + 1);
  for (int i = 0; i <= spans; ++i) {
    knots.SetValue(i + 1, static_cast<double>(i));
    multiplicities.SetValue(i + 1, i == 0 || i == spans ? degree + 1 : 1);
  }
  TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) poles.SetValue(static_cast<int>(i) + 1, points[i]);
  return CurveGeometry{new Geom_BSplineCurve(poles, knots, multiplicities, degree), 0.0,
                       static_cast<double>(spans)};
}

// A B-spline lies within the hull of its poles, so poles near the plane keep
// the curve near it; they are put onto it exactly.
std::optional<CurveGeometry> fixedSplineGeometry(const CurveGeometry& geometry) {
  if (geometry.curve.IsNull() || !(geometry.last > geometry.first)) return std::nullopt;
  Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(geometry.curve);
  double first = geometry.first, last = geometry.last;
  try {
    if (bspline.IsNull()) {
      bspline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geometry.curve, first, last));
      // The conversion may number its parameters differently, so the range is read again from the
      // result.
      first = bspline->FirstParameter();
      last = bspline->LastParameter();
    } else {
      // The poles are changed below, so the work is done on a copy and the caller's curve stays as
      // it was.
      bspline = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
    }
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
  for (int i = 1; i <= bspline->NbPoles(); ++i) {
    gp_Pnt pole = bspline->Pole(i);
    // Every pole counts, even one that only shapes the curve outside first to last.
    if (std::abs(pole.Z()) > kOnSketchPlaneTolerance) return std::nullopt;
    pole.SetZ(0.0);
    bspline->SetPole(i, pole);
  }
  return CurveGeometry{bspline, first, last};
}

// A spline trimmed to its range is clamped there: its end poles are its
// ends, so moving them moves the ends and nothing else by more than they
// move. A closed spline keeps its one joint as it is.
CurveGeometry withEnds(SketchCurveKind kind, const CurveGeometry& geometry, const gp_Pnt& start,
                       const gp_Pnt& end) {
  if (kind == SketchCurveKind::Line) return lineGeometry(start, end).value_or(geometry);
  Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(geometry.curve);
  if (kind != SketchCurveKind::FixedSpline || bspline.IsNull() || bspline->IsPeriodic()) return geometry;
  try {
    Handle(Geom_BSplineCurve) snapped = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
    // Segment() makes the first and last poles the curve's ends at the range's bounds. Without it,
    // SetPole() could move poles that lie beyond the range. It changes the curve in place, hence
    // the copy.
    snapped->Segment(geometry.first, geometry.last);
    snapped->SetPole(1, start);
    snapped->SetPole(snapped->NbPoles(), end);
    return CurveGeometry{snapped, snapped->FirstParameter(), snapped->LastParameter()};
  } catch (const Standard_Failure&) {
    return geometry;
  }
}

SketchCurveKind kindOfGeometry(const CurveGeometry& geometry) {
  // Only the length of the range matters, not where it begins: pi to 3 pi is a full turn too.
  const bool fullTurn = std::abs(geometry.last - geometry.first - 2 * M_PI) <= kFullTurnTolerance;
  switch (GeomAdaptor_Curve(geometry.curve).GetType()) {
    case GeomAbs_Line:
      return SketchCurveKind::Line;
    case GeomAbs_Circle:
      return fullTurn ? SketchCurveKind::Circle : SketchCurveKind::Arc;
    case GeomAbs_Ellipse:
      return fullTurn ? SketchCurveKind::Ellipse : SketchCurveKind::EllipticalArc;
    // B-splines land here whatever made them, so a conic, fitted or control point spline passed
    // through here comes back as a fixed spline.
    default:
      return SketchCurveKind::FixedSpline;
  }
}

}  // namespace detail
}  // namespace adsk
