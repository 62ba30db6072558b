// adsk::fusion::SketchCurves: the curves of a sketch.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace fusion {

class SketchCurve;

class SketchCurves : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::SketchCurves"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<SketchCurve> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
