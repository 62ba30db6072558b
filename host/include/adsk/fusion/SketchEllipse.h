// adsk::fusion::SketchEllipse: a full ellipse in a sketch, and the sketch's
// ellipses. An ellipse is closed: it has no start or end sketch point.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class Ellipse3D;
class Point3D;
}  // namespace core
namespace fusion {

class SketchEllipse : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchEllipse"; }
  core::Ptr<core::Ellipse3D> geometry() const;
};

class SketchEllipses : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchEllipses"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchEllipse> item(size_t index) const = 0;

  // The ellipse about centerPoint with one axis through majorAxisPoint that
  // passes through point; the longer of the two axes is the major one. Empty
  // when no such ellipse exists.
  virtual core::Ptr<SketchEllipse> add(const core::Ptr<core::Base>& centerPoint,
                                       const core::Ptr<core::Base>& majorAxisPoint,
                                       const core::Ptr<core::Point3D>& point) = 0;
};

}  // namespace fusion
}  // namespace adsk
