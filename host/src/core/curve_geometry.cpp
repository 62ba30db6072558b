// Host curve geometry over trimmed OCCT curves.
#include "core/curve_geometry.h"

#include <adsk/core/Evaluators.h>
#include <adsk/core/Point3D.h>

#include <GeomAdaptor_Curve.hxx>
#include <cmath>

#include "core/object.h"
#include "core/occt_convert.h"

namespace adsk {
namespace detail {
namespace {

// A circle or ellipse whose range falls short of a full turn by less than
// this (in radians) is closed.
constexpr double kFullTurnTolerance = 1e-9;

// Keeps its own copy of the curve handle and range, so it goes on working after the curve object
// that handed it out is gone.
class CurveEvaluator : public Object<core::CurveEvaluator3D> {
 public:
  explicit CurveEvaluator(CurveGeometry geometry) : geometry_(std::move(geometry)) {}

  bool getParameterExtents(double& startParameter, double& endParameter) const override {
    startParameter = geometry_.first;
    endParameter = geometry_.last;
    return true;
  }

  // The parameter goes to the underlying curve without a check against the extents, so a value
  // outside them is not refused or clamped.
  bool getPointAtParameter(double parameter, core::Ptr<core::Point3D>& point) const override {
    point = toPoint3D(geometry_.curve->Value(parameter));
    return true;
  }

 private:
  CurveGeometry geometry_;
};

// The second base carries the OCCT side; curveGeometryOf finds it again by a cast across to it, so
// every host curve made here must keep that base.
template <class Interface>
class Curve : public Object<Interface>, public CurveGeometry {
 public:
  Curve(core::Curve3DTypes type, CurveGeometry geometry) : CurveGeometry(std::move(geometry)), type_(type) {}
  core::Curve3DTypes curveType() const override { return type_; }
  core::Ptr<core::CurveEvaluator3D> evaluator() const override {
    return make<CurveEvaluator>(static_cast<const CurveGeometry&>(*this));
  }

 private:
  core::Curve3DTypes type_;
};

template <class Interface>
core::Ptr<core::Curve3D> curveOf(core::Curve3DTypes type, const CurveGeometry& geometry) {
  return make<Curve<Interface>>(type, geometry);
}

}  // namespace

core::Ptr<core::Curve3D> makeCurve3D(const Handle(Geom_Curve) & curve, double first, double last) {
  if (curve.IsNull()) return nullptr;
  const CurveGeometry geometry{curve, first, last};
  // Only the length of the range counts, not where it starts: 1 to 1 + 2π is a full turn, 0 to π
  // is not. Lines and splines ignore the result.
  const bool fullTurn = std::abs(last - first - 2 * M_PI) <= kFullTurnTolerance;
  // The adaptor looks through a Geom_TrimmedCurve to its basis curve, so a trimmed circle is still
  // sorted as a circle.
  switch (GeomAdaptor_Curve(curve).GetType()) {
    case GeomAbs_Line:
      return curveOf<core::Line3D>(core::Line3DCurveType, geometry);
    case GeomAbs_Circle:
      return fullTurn ? curveOf<core::Circle3D>(core::Circle3DCurveType, geometry)
                      : curveOf<core::Arc3D>(core::Arc3DCurveType, geometry);
    case GeomAbs_Ellipse:
      return fullTurn ? curveOf<core::Ellipse3D>(core::Ellipse3DCurveType, geometry)
                      : curveOf<core::EllipticalArc3D>(core::EllipticalArc3DCurveType, geometry);
    default:
      return curveOf<core::NurbsCurve3D>(core::NurbsCurve3DCurveType, geometry);
  }
}

const CurveGeometry* curveGeometryOf(const core::Ptr<core::Curve3D>& curve) {
  // Null also for a curve object without the CurveGeometry base. The pointer leads into the curve
  // object itself, so the caller must keep the handle while using it.
  return dynamic_cast<const CurveGeometry*>(curve.get());
}

}  // namespace detail
}  // namespace adsk
