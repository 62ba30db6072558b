// adsk::core evaluators: parametric questions asked of curves and surfaces.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class Point3D;
class Vector3D;

class CurveEvaluator3D : public Base {
 public:
  static const char* classType() { return "adsk::core::CurveEvaluator3D"; }

  virtual bool getParameterExtents(double& startParameter, double& endParameter) const = 0;
  // The point at any parameter between the extents (and beyond them along
  // the curve's natural extension, where it has one).
  virtual bool getPointAtParameter(double parameter, Ptr<Point3D>& point) const = 0;
};

class SurfaceEvaluator : public Base {
 public:
  static const char* classType() { return "adsk::core::SurfaceEvaluator"; }

  // The outward normal of the face at (or nearest to) the point.
  virtual bool getNormalAtPoint(const Ptr<Point3D>& point, Ptr<Vector3D>& normal) const = 0;
};

}  // namespace core
}  // namespace adsk
