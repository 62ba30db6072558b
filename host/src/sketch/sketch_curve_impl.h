// Sketch points and sketch curves: the objects behind every kind of curve a
// sketch holds.
//
// A curve keeps its OCCT geometry in sketch coordinates and, for the open
// kinds, the sketch points at its two ends; the geometry was made from those
// points (or the points from the geometry's ends), so the two agree. Arcs and
// elliptical arcs run counter-clockwise about the sketch's normal. A curve or
// point answers isValid() false once it left its sketch or its sketch left
// the design.
#pragma once

#include <adsk/fusion/SketchPoint.h>

#include <gp_Pnt.hxx>

#include "core/curve_geometry.h"
#include "core/object.h"

namespace adsk {
namespace fusion {
class SketchCurve;
}  // namespace fusion
namespace detail {

class SketchImpl;

enum class SketchCurveKind {
  Line,
  Arc,
  Circle,
  Ellipse,
  EllipticalArc,
  ConicCurve,
  FittedSpline,
  FixedSpline,
  ControlPointSpline
};

// Circles and ellipses are closed and have no end points.
inline bool hasEndPoints(SketchCurveKind kind) {
  return kind != SketchCurveKind::Circle && kind != SketchCurveKind::Ellipse;
}

class SketchPointImpl : public Object<fusion::SketchPoint> {
 public:
  SketchPointImpl(SketchImpl* sketch, const gp_Pnt& position) : sketch_(sketch), position_(position) {}

  bool isValid() const override;
  core::Ptr<core::Point3D> geometry() const override;
  core::Ptr<core::Point3D> worldGeometry() const override;
  core::Ptr<fusion::Sketch> parentSketch() const override;

  // The stand-in's side.
  // In sketch coordinates.
  const gp_Pnt& position() const { return position_; }
  SketchImpl* sketch() const { return sketch_; }
  // The sketch went away.
  void detach() { sketch_ = nullptr; }

 private:
  SketchImpl* sketch_;
  gp_Pnt position_;
};

// What every sketch curve holds, whatever its interface.
class SketchCurveData {
 public:
  SketchCurveData(SketchCurveKind kind, SketchImpl* sketch, CurveGeometry geometry,
                  core::Ptr<fusion::SketchPoint> start, core::Ptr<fusion::SketchPoint> end)
      : kind_(kind),
        sketch_(sketch),
        geometry_(std::move(geometry)),
        start_(std::move(start)),
        end_(std::move(end)) {}
  virtual ~SketchCurveData() = default;

  SketchCurveKind kind() const { return kind_; }
  // In sketch coordinates.
  const CurveGeometry& curveGeometry() const { return geometry_; }
  // Empty for the closed kinds.
  const core::Ptr<fusion::SketchPoint>& startPoint() const { return start_; }
  const core::Ptr<fusion::SketchPoint>& endPoint() const { return end_; }
  SketchImpl* sketch() const { return sketch_; }
  bool inValidSketch() const;
  // The curve left its sketch, or the sketch went away.
  void detach() { sketch_ = nullptr; }

 private:
  SketchCurveKind kind_;
  SketchImpl* sketch_;
  CurveGeometry geometry_;
  core::Ptr<fusion::SketchPoint> start_;
  core::Ptr<fusion::SketchPoint> end_;
};

// A new curve object of the kind's interface; the caller puts it into the
// sketch.
core::Ptr<fusion::SketchCurve> makeSketchCurve(SketchCurveKind kind, SketchImpl* sketch,
                                               CurveGeometry geometry, core::Ptr<fusion::SketchPoint> start,
                                               core::Ptr<fusion::SketchPoint> end);

// The stand-in's side of a sketch curve or point; null for anything else.
SketchCurveData* sketchCurveDataOf(const core::Ptr<core::Base>& object);
SketchPointImpl* sketchPointOf(const core::Ptr<core::Base>& object);

}  // namespace detail
}  // namespace adsk
