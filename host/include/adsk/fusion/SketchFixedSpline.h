// adsk::fusion::SketchFixedSpline: a spline of fixed shape given by its
// B-spline, and the sketch's fixed splines. The host also makes them where a
// projection or an offset has no simpler exact curve.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class NurbsCurve3D;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchFixedSpline : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchFixedSpline"; }
  core::Ptr<core::NurbsCurve3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchFixedSplines : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchFixedSplines"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchFixedSpline> item(size_t index) const = 0;

  // The curve given in sketch coordinates, on the sketch plane; empty for
  // one that leaves the plane.
  virtual core::Ptr<SketchFixedSpline> addByNurbsCurve(const core::Ptr<core::NurbsCurve3D>& nurbsCurve) = 0;
};

}  // namespace fusion
}  // namespace adsk
