// adsk::core::OrientedBoundingBox3D: a box along given directions.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class Point3D;
class Vector3D;

class OrientedBoundingBox3D : public Base {
 public:
  static const char* classType() { return "adsk::core::OrientedBoundingBox3D"; }

  virtual Ptr<Point3D> centerPoint() const = 0;
  // Extents along the length, width and height directions, in cm.
  virtual double length() const = 0;
  virtual double width() const = 0;
  virtual double height() const = 0;
  virtual Ptr<Vector3D> lengthDirection() const = 0;
  virtual Ptr<Vector3D> widthDirection() const = 0;
  // lengthDirection crossed with widthDirection.
  virtual Ptr<Vector3D> heightDirection() const = 0;
};

}  // namespace core
}  // namespace adsk
