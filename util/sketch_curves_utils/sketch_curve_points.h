// Point questions asked of one loose sketch curve, whatever its concrete kind:
// the point at a normalised parameter, and its start and end sketch points.
// The kind is read from the curve's object type and the question goes to that
// kind's own interface.
#pragma once

#include <adsk/core/Curve3D.h>
#include <adsk/core/Evaluators.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/Ptr.h>
#include <adsk/fusion/SketchCurve.h>

namespace adsk {
namespace fusion {
class SketchPoint;
}  // namespace fusion
}  // namespace adsk

namespace util {
namespace _sketch_curves_utils {

// The point of `curve` at u in [0, 1] of its evaluator's parameter range (not
// of its length), in sketch coordinates. A u outside [0, 1] is logged and
// still evaluated. Empty for an unsupported kind (logged) and, silently, when
// the evaluator has no usable range or gives no point. Throws std::exception
// for an empty curve handle.
adsk::core::Ptr<adsk::core::Point3D> getPointAtParameter(
    const adsk::core::Ptr<adsk::fusion::SketchCurve>& curve, double u);

// The sketch points where the curve starts and ends in its own direction.
// Empty (logged) for a circle, an ellipse and any unsupported kind. Throw
// std::exception for an empty curve handle.
adsk::core::Ptr<adsk::fusion::SketchPoint> getStartSketchPoint(
    const adsk::core::Ptr<adsk::fusion::SketchCurve>& curve);
adsk::core::Ptr<adsk::fusion::SketchPoint> getEndSketchPoint(
    const adsk::core::Ptr<adsk::fusion::SketchCurve>& curve);

// The evaluation behind getPointAtParameter for one concrete kind T (anything
// with a geometry() that gives a Curve3D): the evaluator is asked at
// start + (end - start) * u. Empty when the extents are not given or
// end <= start, and when no point comes back. An empty curve, geometry or
// evaluator throws std::exception.
template <class T>
adsk::core::Ptr<adsk::core::Point3D> getCurvePointAtNormParameter(const adsk::core::Ptr<T>& curve, double u) {
  adsk::core::Ptr<adsk::core::CurveEvaluator3D> evaluator = curve->geometry()->evaluator();
  double start = 0.0;
  double end = 0.0;
  adsk::core::Ptr<adsk::core::Point3D> point;
  if (evaluator->getParameterExtents(start, end) && end > start) {
    evaluator->getPointAtParameter((end - start) * u + start, point);
  }
  return point;
}

}  // namespace _sketch_curves_utils
}  // namespace util
