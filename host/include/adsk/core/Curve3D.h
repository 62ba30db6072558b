// adsk::core curve geometry: transient 3D curves that hand out evaluators.
//
// Each kind answers the questions that describe it; angles are in radians,
// measured about the curve's normal from its reference (major) axis.
#pragma once

#include <adsk/core/Base.h>

#include <vector>

namespace adsk {
namespace core {

class CurveEvaluator3D;
class Point3D;
class Vector3D;

enum Curve3DTypes {
  Line3DCurveType,
  Arc3DCurveType,
  Circle3DCurveType,
  Ellipse3DCurveType,
  EllipticalArc3DCurveType,
  InfiniteLine3DCurveType,
  NurbsCurve3DCurveType
};

class Curve3D : public Base {
 public:
  static const char* classType() { return "adsk::core::Curve3D"; }

  virtual Curve3DTypes curveType() const = 0;
  virtual Ptr<CurveEvaluator3D> evaluator() const = 0;
};

class Line3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Line3D"; }
  Ptr<Point3D> startPoint() const;
  Ptr<Point3D> endPoint() const;
};

// Counter-clockwise about its normal from startAngle to endAngle.
class Arc3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Arc3D"; }
  Ptr<Point3D> center() const;
  Ptr<Vector3D> normal() const;
  double radius() const;
  double startAngle() const;
  double endAngle() const;
};

class Circle3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Circle3D"; }
  Ptr<Point3D> center() const;
  Ptr<Vector3D> normal() const;
  double radius() const;
};

class Ellipse3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Ellipse3D"; }
  Ptr<Point3D> center() const;
  Ptr<Vector3D> normal() const;
  // Unit direction of the major axis.
  Ptr<Vector3D> majorAxis() const;
  double majorRadius() const;
  double minorRadius() const;
};

class EllipticalArc3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::EllipticalArc3D"; }
  Ptr<Point3D> center() const;
  Ptr<Vector3D> normal() const;
  Ptr<Vector3D> majorAxis() const;
  double majorRadius() const;
  double minorRadius() const;
  // Parametric angles of the ellipse.
  double startAngle() const;
  double endAngle() const;
};

class NurbsCurve3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::NurbsCurve3D"; }

  // A polynomial B-spline. knots is the full knot vector (each knot as
  // often as its multiplicity), controlPoints.size() + degree + 1 long and
  // non-decreasing. Periodic curves are not offered: empty for
  // isPeriodic, or for knots and points that don't fit.
  static Ptr<NurbsCurve3D> createNonRational(const std::vector<Ptr<Point3D>>& controlPoints, int degree,
                                             const std::vector<double>& knots, bool isPeriodic);

  int degree() const;
  int controlPointCount() const;
  bool isRational() const;
};

}  // namespace core
}  // namespace adsk
