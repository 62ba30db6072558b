// adsk::core surface geometry: what a face lies on.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class Point3D;
class Vector3D;

// Values count up from 0 (PlaneSurfaceType) to 7 (NurbsSurfaceType), so inserting or reordering an
// entry renumbers those after it.
enum SurfaceTypes {
  PlaneSurfaceType,
  CylinderSurfaceType,
  ConeSurfaceType,
  SphereSurfaceType,
  TorusSurfaceType,
  EllipticalCylinderSurfaceType,
  EllipticalConeSurfaceType,
  NurbsSurfaceType
};

class Surface : public Base {
 public:
  static const char* classType() { return "adsk::core::Surface"; }
  virtual SurfaceTypes surfaceType() const = 0;
};

// Reached from a Ptr<Surface> by making a Ptr<Plane>, which is a dynamic_cast and comes out empty
// for other surfaces.
class Plane : public Surface {
 public:
  static const char* classType() { return "adsk::core::Plane"; }
  virtual Ptr<Point3D> origin() const = 0;
  virtual Ptr<Vector3D> normal() const = 0;
  virtual Ptr<Vector3D> uDirection() const = 0;
  virtual Ptr<Vector3D> vDirection() const = 0;
};

}  // namespace core
}  // namespace adsk
