// adsk::fusion::SketchCurve: the general interface of every curve of a
// sketch. Its geometry is in the sketch's own coordinates.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {
class Curve3D;
}  // namespace core
namespace fusion {

class Sketch;

class SketchCurve : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchCurve"; }

  virtual core::Ptr<core::Curve3D> geometry() const = 0;
  virtual double length() const = 0;
  virtual core::Ptr<Sketch> parentSketch() const = 0;
  virtual bool deleteMe() = 0;
};

}  // namespace fusion
}  // namespace adsk
