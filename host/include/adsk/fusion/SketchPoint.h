// adsk::fusion::SketchPoint: a point of a sketch, and the sketch's points.
//
// Curves that the host makes connected (the sides of a rectangle, the loops
// of a projection or an offset) share the sketch points where they meet.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace core {
class Point3D;
}  // namespace core
namespace fusion {

class Sketch;

class SketchPoint : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchPoint"; }
  // In sketch coordinates.
  virtual core::Ptr<core::Point3D> geometry() const = 0;
  // In model coordinates.
  virtual core::Ptr<core::Point3D> worldGeometry() const = 0;
  virtual core::Ptr<Sketch> parentSketch() const = 0;
};

class SketchPoints : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchPoints"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual core::Ptr<SketchPoint> item(size_t index) const = 0;
  // A new point at the position (sketch coordinates, on the sketch plane).
  virtual core::Ptr<SketchPoint> add(const core::Ptr<core::Point3D>& point) = 0;
};

}  // namespace fusion
}  // namespace adsk
