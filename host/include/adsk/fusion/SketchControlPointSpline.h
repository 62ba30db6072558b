// adsk::fusion::SketchControlPointSpline: a spline shaped by its control
// polygon, and the sketch's control-point splines.
#pragma once

#include <adsk/fusion/FusionTypeDefs.h>
#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class NurbsCurve3D;
class ObjectCollection;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchControlPointSpline : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchControlPointSpline"; }
  core::Ptr<core::NurbsCurve3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchControlPointSplines : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchControlPointSplines"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchControlPointSpline> item(size_t index) const = 0;

  // The clamped B-spline of this degree over the control points (Point3D or
  // SketchPoint), from the first to the last. Empty when there are not more
  // points than the degree.
  virtual core::Ptr<SketchControlPointSpline> add(const core::Ptr<core::ObjectCollection>& controlPoints,
                                                  SplineDegrees degree) = 0;
};

}  // namespace fusion
}  // namespace adsk
