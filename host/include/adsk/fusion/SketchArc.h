// adsk::fusion::SketchArc: part of a circle in a sketch, and the sketch's
// arcs. An arc runs counter-clockwise about the sketch's normal from its start
// sketch point to its end sketch point.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class Arc3D;
class Point3D;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchArc : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchArc"; }
  core::Ptr<core::Arc3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchArcs : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchArcs"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchArc> item(size_t index) const = 0;

  // The arc from startPoint through point to endPoint; empty when the three
  // are collinear. Points as for SketchLines.
  virtual core::Ptr<SketchArc> addByThreePoints(const core::Ptr<core::Base>& startPoint,
                                                const core::Ptr<core::Point3D>& point,
                                                const core::Ptr<core::Base>& endPoint) = 0;
  // The arc about centerPoint that starts at startPoint and sweeps by
  // sweepAngle (radians, counter-clockwise when positive); empty for a zero
  // radius or sweep, or a sweep of a full turn or more.
  virtual core::Ptr<SketchArc> addByCenterStartSweep(const core::Ptr<core::Base>& centerPoint,
                                                     const core::Ptr<core::Base>& startPoint,
                                                     double sweepAngle) = 0;
};

}  // namespace fusion
}  // namespace adsk
