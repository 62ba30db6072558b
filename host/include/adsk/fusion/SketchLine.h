// adsk::fusion::SketchLine: a straight segment of a sketch, and the sketch's
// lines.
//
// Points are passed as Base: a Point3D (sketch coordinates, on the sketch
// plane) makes a new sketch point, a SketchPoint of the same sketch is shared.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class Line3D;
class Point3D;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchLine : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchLine"; }
  core::Ptr<core::Line3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

// Lines made together, such as the sides of a rectangle.
class SketchLineList : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchLineList"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchLine> item(size_t index) const = 0;
};

class SketchLines : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchLines"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchLine> item(size_t index) const = 0;

  // Empty when the points coincide.
  virtual core::Ptr<SketchLine> addByTwoPoints(const core::Ptr<core::Base>& startPoint,
                                               const core::Ptr<core::Base>& endPoint) = 0;
  // The four sides of the rectangle with one side from pointOne to pointTwo
  // and the opposite side through pointThree, each corner a sketch point
  // shared by two sides. Empty when the three points leave no area.
  virtual core::Ptr<SketchLineList> addThreePointRectangle(const core::Ptr<core::Base>& pointOne,
                                                           const core::Ptr<core::Base>& pointTwo,
                                                           const core::Ptr<core::Point3D>& pointThree) = 0;
};

}  // namespace fusion
}  // namespace adsk
