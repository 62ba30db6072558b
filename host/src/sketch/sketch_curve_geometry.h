// The geometry of sketch curves made from points, in sketch coordinates: the
// plane z = 0 with its normal along +z. Plain OCCT; each maker gives an
// empty optional when its points make no such curve.
#pragma once

#include <gp_Pnt.hxx>
#include <optional>
#include <vector>

#include "core/curve_geometry.h"
#include "sketch/sketch_curve_impl.h"

namespace adsk {
namespace detail {

// Points given in sketch coordinates farther than this (cm) from the sketch
// plane are off it; nearer ones are put onto it.
constexpr double kOnSketchPlaneTolerance = 1e-7;

// From start to end.
std::optional<CurveGeometry> lineGeometry(const gp_Pnt& start, const gp_Pnt& end);
// From start through `through` to end, clockwise or not as the points go.
std::optional<CurveGeometry> arcThroughPoints(const gp_Pnt& start, const gp_Pnt& through, const gp_Pnt& end);
// About center from start by sweep (radians; counter-clockwise when
// positive). For a negative sweep the geometry runs from its far end to
// start, counter-clockwise.
std::optional<CurveGeometry> arcByCenterStartSweep(const gp_Pnt& center, const gp_Pnt& start, double sweep);
std::optional<CurveGeometry> circleGeometry(const gp_Pnt& center, double radius);
// About center, one axis through axisPoint, passing through point; the
// longer axis is the major one.
std::optional<CurveGeometry> ellipseGeometry(const gp_Pnt& center, const gp_Pnt& axisPoint,
                                             const gp_Pnt& point);
// Part of the ellipse about center with its major axis at majorAxisAngle
// from the sketch's x axis, counter-clockwise from parametric angle
// startAngle to endAngle.
std::optional<CurveGeometry> ellipticalArcGeometry(const gp_Pnt& center, double majorAxisAngle,
                                                   double majorRadius, double minorRadius, double startAngle,
                                                   double endAngle);
// The rational quadratic from start to end with its tangents meeting at
// apex; rho in (0, 1).
std::optional<CurveGeometry> conicGeometry(const gp_Pnt& start, const gp_Pnt& end, const gp_Pnt& apex,
                                           double rho);
// The cubic through the points in order; periodic (smoothly closed) when the
// last point equals the first.
std::optional<CurveGeometry> fittedSplineGeometry(const std::vector<gp_Pnt>& points);
// The clamped, uniformly knotted B-spline of the degree over the points.
std::optional<CurveGeometry> controlPointSplineGeometry(const std::vector<gp_Pnt>& points, int degree);
// A curve from elsewhere (a B-spline given by the caller, a projection, an
// offset) as the geometry of a fixed spline: any curve but a B-spline is
// converted to one. Empty when it leaves the sketch plane.
std::optional<CurveGeometry> fixedSplineGeometry(const CurveGeometry& geometry);

// The geometry moved to end exactly at start and end (both within the
// source's tolerance of its ends): a line is redrawn between them, a fixed
// spline has its end poles moved onto them. Other kinds can't move their ends
// without changing shape and are given back as they are.
CurveGeometry withEnds(SketchCurveKind kind, const CurveGeometry& geometry, const gp_Pnt& start,
                       const gp_Pnt& end);

// The kind a curve from elsewhere takes in a sketch: lines, arcs, circles,
// ellipses and elliptical arcs as what they are, anything else a fixed
// spline.
SketchCurveKind kindOfGeometry(const CurveGeometry& geometry);

}  // namespace detail
}  // namespace adsk
