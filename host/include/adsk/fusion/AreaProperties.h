// adsk::fusion::AreaProperties: the measures of a planar region.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {
class Point3D;
}  // namespace core
namespace fusion {

class AreaProperties : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::AreaProperties"; }
  // In square centimetres.
  virtual double area() const = 0;
  virtual double perimeter() const = 0;
  // In model coordinates.
  virtual core::Ptr<core::Point3D> centroid() const = 0;
};

}  // namespace fusion
}  // namespace adsk
