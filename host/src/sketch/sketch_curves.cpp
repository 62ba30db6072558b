// The curve objects of a sketch, one interface per kind over one shared
// implementation, and the sketch points.
#include <adsk/core/Curve3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/fusion/SketchArc.h>
#include <adsk/fusion/SketchCircle.h>
#include <adsk/fusion/SketchConicCurve.h>
#include <adsk/fusion/SketchControlPointSpline.h>
#include <adsk/fusion/SketchEllipse.h>
#include <adsk/fusion/SketchEllipticalArc.h>
#include <adsk/fusion/SketchFittedSpline.h>
#include <adsk/fusion/SketchFixedSpline.h>
#include <adsk/fusion/SketchLine.h>

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "sketch/sketch_curve_impl.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace fusion {

// Each kind's geometry is the general one seen through its own type.
core::Ptr<core::Line3D> SketchLine::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::Arc3D> SketchArc::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::Circle3D> SketchCircle::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::Ellipse3D> SketchEllipse::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::EllipticalArc3D> SketchEllipticalArc::geometry() const { return sketchCurveGeometry(); }
// The conic and the spline kinds share the NURBS type because their makers in
// sketch_curve_geometry.cpp store a Geom_BSplineCurve.
core::Ptr<core::NurbsCurve3D> SketchConicCurve::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::NurbsCurve3D> SketchFittedSpline::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::NurbsCurve3D> SketchFixedSpline::geometry() const { return sketchCurveGeometry(); }
core::Ptr<core::NurbsCurve3D> SketchControlPointSpline::geometry() const { return sketchCurveGeometry(); }

}  // namespace fusion

namespace detail {
namespace {

// Relative precision of curve lengths; the default integration is off by a
// thousandth on a full ellipse.
constexpr double kLengthPrecision = 1e-10;

// Joins a kind's public interface with the data all kinds share: the interface's methods are
// answered from SketchCurveData, whose constructor is inherited. Closed kinds use this class
// directly, open ones through OpenSketchCurveObject.
template <class Interface>
class SketchCurveObject : public Object<Interface>, public SketchCurveData {
 public:
  using SketchCurveData::SketchCurveData;

  bool isValid() const override { return inValidSketch(); }
  double length() const override {
    // A detached curve still holds its geometry, but answers 0 rather than a length that belongs
    // to no sketch.
    if (!isValid()) return 0.0;
    const CurveGeometry& geometry = curveGeometry();
    // Length is measured between the stored bounds, since the curve itself may reach further: a
    // quarter arc of radius 2 is stored as a whole circle with a range of pi/2, and gives pi.
    return GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(geometry.curve), geometry.first, geometry.last,
                                        kLengthPrecision);
  }
  // Not tied to isValid(): a curve whose sketch left the design still hands out that sketch until
  // detach() clears the pointer.
  core::Ptr<fusion::Sketch> parentSketch() const override { return core::Ptr<fusion::Sketch>(sketch()); }
  bool deleteMe() override {
    // The validity test also guarantees that sketch() is not null for the removal below, and makes
    // a second call on a removed curve return false.
    if (!isValid() || faultInjected("SketchCurve::deleteMe")) return false;
    sketch()->removeCurve(this);
    return true;
  }

 protected:
  core::Ptr<core::Curve3D> sketchCurveGeometry() const override {
    if (!isValid()) return nullptr;
    const CurveGeometry& geometry = curveGeometry();
    // The range goes along with the curve, for the same reason as in length().
    return makeCurve3D(geometry.curve, geometry.first, geometry.last);
  }
};

// The kinds that start and end somewhere.
template <class Interface>
class OpenSketchCurveObject : public SketchCurveObject<Interface> {
 public:
  using SketchCurveObject<Interface>::SketchCurveObject;
  core::Ptr<fusion::SketchPoint> startSketchPoint() const override {
    // The this-> is required: the base class depends on the template parameter, so plain names
    // would not be looked up in it.
    return this->isValid() ? this->startPoint() : nullptr;
  }
  core::Ptr<fusion::SketchPoint> endSketchPoint() const override {
    return this->isValid() ? this->endPoint() : nullptr;
  }
};

template <class Curve>
core::Ptr<fusion::SketchCurve> makeCurveOf(SketchCurveKind kind, SketchImpl* sketch,
                                           const CurveGeometry& geometry,
                                           const core::Ptr<fusion::SketchPoint>& start,
                                           const core::Ptr<fusion::SketchPoint>& end) {
  // The argument order is that of the SketchCurveData constructor, which Curve inherits.
  return make<Curve>(kind, sketch, geometry, start, end);
}

}  // namespace

// Two things can end a point: detach() clears its sketch pointer, or the sketch lives on but has
// lost its component.
bool SketchPointImpl::isValid() const { return sketch_ && sketch_->isValid(); }

core::Ptr<core::Point3D> SketchPointImpl::geometry() const {
  if (!isValid()) return nullptr;
  return toPoint3D(position_);
}

core::Ptr<core::Point3D> SketchPointImpl::worldGeometry() const {
  if (!isValid()) return nullptr;
  // The stored position is in sketch coordinates and stays unchanged; Transformed() returns a
  // moved copy, worked out anew on each call.
  return toPoint3D(position_.Transformed(sketch_->sketchToModel()));
}

core::Ptr<fusion::Sketch> SketchPointImpl::parentSketch() const { return core::Ptr<fusion::Sketch>(sketch_); }

bool SketchCurveData::inValidSketch() const { return sketch_ && sketch_->isValid(); }

core::Ptr<fusion::SketchCurve> makeSketchCurve(SketchCurveKind kind, SketchImpl* sketch,
                                               CurveGeometry geometry, core::Ptr<fusion::SketchPoint> start,
                                               core::Ptr<fusion::SketchPoint> end) {
  // The class chosen for each kind must agree with hasEndPoints(): Circle and Ellipse take the
  // plain SketchCurveObject, the others the open one with its end point accessors. A new kind
  // needs a case here, or it falls through to the null below.
  switch (kind) {
    case SketchCurveKind::Line:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchLine>>(kind, sketch, geometry, start, end);
    case SketchCurveKind::Arc:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchArc>>(kind, sketch, geometry, start, end);
    case SketchCurveKind::Circle:
      return makeCurveOf<SketchCurveObject<fusion::SketchCircle>>(kind, sketch, geometry, start, end);
    case SketchCurveKind::Ellipse:
      return makeCurveOf<SketchCurveObject<fusion::SketchEllipse>>(kind, sketch, geometry, start, end);
    case SketchCurveKind::EllipticalArc:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchEllipticalArc>>(kind, sketch, geometry, start,
                                                                             end);
    case SketchCurveKind::ConicCurve:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchConicCurve>>(kind, sketch, geometry, start, end);
    case SketchCurveKind::FittedSpline:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchFittedSpline>>(kind, sketch, geometry, start,
                                                                            end);
    case SketchCurveKind::FixedSpline:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchFixedSpline>>(kind, sketch, geometry, start,
                                                                           end);
    case SketchCurveKind::ControlPointSpline:
      return makeCurveOf<OpenSketchCurveObject<fusion::SketchControlPointSpline>>(kind, sketch, geometry,
                                                                                  start, end);
  }
  return nullptr;
}

SketchCurveData* sketchCurveDataOf(const core::Ptr<core::Base>& object) {
  // SketchCurveData is not derived from core::Base, so this is a cast across to the other base of
  // a SketchCurveObject; it works only because both are polymorphic. The pointer owns nothing and
  // is good only while the object lives.
  return dynamic_cast<SketchCurveData*>(object.get());
}

SketchPointImpl* sketchPointOf(const core::Ptr<core::Base>& object) {
  return dynamic_cast<SketchPointImpl*>(object.get());
}

}  // namespace detail
}  // namespace adsk
