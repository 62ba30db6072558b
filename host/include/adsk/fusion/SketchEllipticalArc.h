// adsk::fusion::SketchEllipticalArc: part of an ellipse in a sketch, and the
// sketch's elliptical arcs. Like an arc it runs counter-clockwise about the
// sketch's normal. The host makes them (by projection, offset or copy); it
// offers no adder for them.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class EllipticalArc3D;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchEllipticalArc : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchEllipticalArc"; }
  core::Ptr<core::EllipticalArc3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchEllipticalArcs : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchEllipticalArcs"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchEllipticalArc> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
