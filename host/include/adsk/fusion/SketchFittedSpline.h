// adsk::fusion::SketchFittedSpline: a smooth spline through given points, and
// the sketch's fitted splines.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class NurbsCurve3D;
class ObjectCollection;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchFittedSpline : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchFittedSpline"; }
  core::Ptr<core::NurbsCurve3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchFittedSplines : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchFittedSplines"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchFittedSpline> item(size_t index) const = 0;

  // The cubic spline through the fit points (Point3D or SketchPoint), in
  // order. When the last point equals the first the spline closes smoothly
  // and starts and ends at one sketch point. Empty for fewer than two points
  // or two equal neighbours.
  virtual core::Ptr<SketchFittedSpline> add(const core::Ptr<core::ObjectCollection>& fitPoints) = 0;
};

}  // namespace fusion
}  // namespace adsk
