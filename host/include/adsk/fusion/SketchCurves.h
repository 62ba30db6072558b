// adsk::fusion::SketchCurves: the curves of a sketch, all together in the
// order they were made, and by kind. Each kind's collection is where curves
// of that kind are added.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace fusion {

class SketchArcs;
class SketchCircles;
class SketchConicCurves;
class SketchControlPointSplines;
class SketchCurve;
class SketchEllipses;
class SketchEllipticalArcs;
class SketchFittedSplines;
class SketchFixedSplines;
class SketchLines;

class SketchCurves : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchCurves"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual core::Ptr<SketchCurve> item(size_t index) const = 0;

  virtual core::Ptr<SketchLines> sketchLines() const = 0;
  virtual core::Ptr<SketchArcs> sketchArcs() const = 0;
  virtual core::Ptr<SketchCircles> sketchCircles() const = 0;
  virtual core::Ptr<SketchEllipses> sketchEllipses() const = 0;
  virtual core::Ptr<SketchEllipticalArcs> sketchEllipticalArcs() const = 0;
  virtual core::Ptr<SketchConicCurves> sketchConicCurves() const = 0;
  virtual core::Ptr<SketchFittedSplines> sketchFittedSplines() const = 0;
  virtual core::Ptr<SketchFixedSplines> sketchFixedSplines() const = 0;
  virtual core::Ptr<SketchControlPointSplines> sketchControlPointSplines() const = 0;
};

}  // namespace fusion
}  // namespace adsk
