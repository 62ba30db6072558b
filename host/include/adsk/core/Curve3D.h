// adsk::core curve geometry: transient 3D curves that hand out evaluators.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class CurveEvaluator3D;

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
};

class Arc3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Arc3D"; }
};

class Circle3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Circle3D"; }
};

class Ellipse3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::Ellipse3D"; }
};

class EllipticalArc3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::EllipticalArc3D"; }
};

class NurbsCurve3D : public Curve3D {
 public:
  static const char* classType() { return "adsk::core::NurbsCurve3D"; }
};

}  // namespace core
}  // namespace adsk
