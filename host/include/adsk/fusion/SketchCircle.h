// adsk::fusion::SketchCircle: a full circle in a sketch, and the sketch's
// circles. A circle is closed: it has no start or end sketch point.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class Circle3D;
}  // namespace core
namespace fusion {

class SketchCircle : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchCircle"; }
  core::Ptr<core::Circle3D> geometry() const;
};

class SketchCircles : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchCircles"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchCircle> item(size_t index) const = 0;

  // centerPoint: a Point3D or a SketchPoint of the sketch. Empty for a
  // radius that is not positive.
  virtual core::Ptr<SketchCircle> addByCenterRadius(const core::Ptr<core::Base>& centerPoint,
                                                    double radius) = 0;
};

}  // namespace fusion
}  // namespace adsk
