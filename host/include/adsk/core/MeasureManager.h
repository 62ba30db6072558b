// adsk::core::MeasureManager: measurements of geometry in the design.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class OrientedBoundingBox3D;
class Vector3D;

class MeasureManager : public Base {
 public:
  static const char* classType() { return "adsk::core::MeasureManager"; }

  // The exact box of a body along lengthDirection and widthDirection (the
  // width direction is taken perpendicular to the length direction); empty
  // for anything but a body, or for parallel directions.
  virtual Ptr<OrientedBoundingBox3D> getOrientedBoundingBox(const Ptr<Base>& geometry,
                                                            const Ptr<Vector3D>& lengthDirection,
                                                            const Ptr<Vector3D>& widthDirection) = 0;
};

}  // namespace core
}  // namespace adsk
