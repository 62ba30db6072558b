// Test support for sketches.
#include <adsk/testing/Sketches.h>

#include "sketch/sketch_curve_geometry.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace testing {

// Builds an elliptical arc straight on the sketch's implementation object. The sketch, the centre
// and the computed geometry are checked in that order, and the first one that fails returns an
// empty handle before a point or curve is added.
core::Ptr<fusion::SketchEllipticalArc> addEllipticalArc(const core::Ptr<fusion::Sketch>& sketch,
                                                        const core::Ptr<core::Point3D>& center,
                                                        double majorAxisAngle, double majorRadius,
                                                        double minorRadius, double startAngle,
                                                        double endAngle) {
  auto* impl = detail::implOf<detail::SketchImpl>(sketch);
  if (!impl || !impl->isValid()) return nullptr;
  std::optional<gp_Pnt> position = impl->positionOf(center);
  if (!position) return nullptr;
  std::optional<detail::CurveGeometry> geometry = detail::ellipticalArcGeometry(
      *position, majorAxisAngle, majorRadius, minorRadius, startAngle, endAngle);
  if (!geometry) return nullptr;
  // The end points are evaluated on the computed curve at its first and last parameters, so they
  // lie on the arc exactly and need no trigonometry here.
  return impl->addCurve(detail::SketchCurveKind::EllipticalArc, *geometry,
                        impl->addPoint(geometry->curve->Value(geometry->first)),
                        impl->addPoint(geometry->curve->Value(geometry->last)));
}

}  // namespace testing
}  // namespace adsk
