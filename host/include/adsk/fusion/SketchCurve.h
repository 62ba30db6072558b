// adsk::fusion::SketchCurve: the general interface of every curve of a
// sketch. Its geometry is in the sketch's own coordinates.
//
// Each concrete kind (SketchLine, SketchArc, ...) hides geometry() with one
// that gives its own geometry type (Line3D, Arc3D, ...); through the general
// interface the same geometry comes as a Curve3D.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/core/Curve3D.h>

namespace adsk {
namespace fusion {

class Sketch;

class SketchCurve : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchCurve"; }

  // A new transient curve, with its evaluator, in sketch coordinates.
  core::Ptr<core::Curve3D> geometry() const { return sketchCurveGeometry(); }
  // Arc length in cm.
  virtual double length() const = 0;
  virtual core::Ptr<Sketch> parentSketch() const = 0;
  // The curve leaves its sketch; its sketch points stay.
  virtual bool deleteMe() = 0;

 protected:
  virtual core::Ptr<core::Curve3D> sketchCurveGeometry() const = 0;
};

}  // namespace fusion
}  // namespace adsk
