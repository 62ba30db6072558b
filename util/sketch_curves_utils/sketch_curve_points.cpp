// Point questions of one sketch curve, answered by the interface of its
// concrete kind.
#include "util/sketch_curves_utils/sketch_curve_points.h"

#include <adsk/fusion/FusionAll.h>

#include "logging/logging.h"
#include "util/sketch_curves_utils/sketch_curve_kind.h"

namespace util {
namespace _sketch_curves_utils {
namespace {

using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::fusion::SketchCurve;
using adsk::fusion::SketchPoint;

// Every kind that can be evaluated, in the order they are tested.
using EvaluatedKinds =
    SketchCurveKinds<adsk::fusion::SketchLine, adsk::fusion::SketchArc, adsk::fusion::SketchCircle,
                     adsk::fusion::SketchEllipse, adsk::fusion::SketchEllipticalArc,
                     adsk::fusion::SketchConicCurve, adsk::fusion::SketchFittedSpline,
                     adsk::fusion::SketchFixedSpline, adsk::fusion::SketchControlPointSpline>;
// The kinds with start and end sketch points: all but the closed circle and
// ellipse.
using EndedKinds =
    SketchCurveKinds<adsk::fusion::SketchLine, adsk::fusion::SketchArc, adsk::fusion::SketchEllipticalArc,
                     adsk::fusion::SketchConicCurve, adsk::fusion::SketchFittedSpline,
                     adsk::fusion::SketchFixedSpline, adsk::fusion::SketchControlPointSpline>;

}  // namespace

Ptr<Point3D> getPointAtParameter(const Ptr<SketchCurve>& curve, double u) {
  Ptr<Point3D> point;
  if (u < 0.0 || u > 1.0) log_error("getPointAtParameter: Invalid parameter value.");
  const auto evaluate = [u](const auto& kind) { return getCurvePointAtNormParameter(kind, u); };
  if (!askFirstMatchingKind(EvaluatedKinds{}, curve, evaluate, point)) {
    log_error("getPointAtParameter: Curve not supported.");
  }
  return point;
}

Ptr<SketchPoint> getStartSketchPoint(const Ptr<SketchCurve>& curve) {
  Ptr<SketchPoint> point;
  const auto start = [](const auto& kind) { return kind->startSketchPoint(); };
  if (!askFirstMatchingKind(EndedKinds{}, curve, start, point)) {
    log_error("getStartSketchPoint: Curve not supported.");
  }
  return point;
}

Ptr<SketchPoint> getEndSketchPoint(const Ptr<SketchCurve>& curve) {
  Ptr<SketchPoint> point;
  const auto end = [](const auto& kind) { return kind->endSketchPoint(); };
  if (!askFirstMatchingKind(EndedKinds{}, curve, end, point)) {
    log_error("getEndSketchPoint: Curve not supported.");
  }
  return point;
}

}  // namespace _sketch_curves_utils
}  // namespace util
