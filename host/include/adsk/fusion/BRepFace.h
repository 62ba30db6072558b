// adsk::fusion::BRepFace: a face of a body, and the collection of them.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace core {
class Point3D;
class Surface;
class SurfaceEvaluator;
}  // namespace core
namespace fusion {

class BRepBody;

class BRepFace : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepFace"; }

  // A point inside the face.
  virtual core::Ptr<core::Point3D> pointOnFace() const = 0;
  virtual core::Ptr<core::SurfaceEvaluator> evaluator() const = 0;
  // The surface the face lies on; a core::Plane for a planar face.
  virtual core::Ptr<core::Surface> geometry() const = 0;
  virtual double area() const = 0;
  // The centre of the face's area; empty when the face has left its body.
  virtual core::Ptr<core::Point3D> centroid() const = 0;
  virtual core::Ptr<BRepBody> body() const = 0;
};

class BRepFaces : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepFaces"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<BRepFace> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
