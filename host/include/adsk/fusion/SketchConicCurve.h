// adsk::fusion::SketchConicCurve: a conic section arc in a sketch, and the
// sketch's conic curves. Its geometry is the exact rational B-spline.
#pragma once

#include <adsk/fusion/SketchCurve.h>

#include <cstddef>

namespace adsk {
namespace core {
class NurbsCurve3D;
}  // namespace core
namespace fusion {

class SketchPoint;

class SketchConicCurve : public SketchCurve {
 public:
  static const char* classType() { return "adsk::fusion::SketchConicCurve"; }
  core::Ptr<core::NurbsCurve3D> geometry() const;
  virtual core::Ptr<SketchPoint> startSketchPoint() const = 0;
  virtual core::Ptr<SketchPoint> endSketchPoint() const = 0;
};

class SketchConicCurves : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchConicCurves"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchConicCurve> item(size_t index) const = 0;

  // The conic from startPoint to endPoint whose end tangents meet at
  // apexPoint; rhoValue in (0, 1) sets its fullness (below 0.5 an ellipse,
  // 0.5 a parabola, above a hyperbola). Empty for a rho outside (0, 1) or
  // collinear points.
  virtual core::Ptr<SketchConicCurve> add(const core::Ptr<core::Base>& startPoint,
                                          const core::Ptr<core::Base>& endPoint,
                                          const core::Ptr<core::Base>& apexPoint, double rhoValue) = 0;
};

}  // namespace fusion
}  // namespace adsk
