// adsk::fusion::BRepVertex: a vertex of a body, and the collection of them.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace core {
class Point3D;
}  // namespace core
namespace fusion {

class BRepBody;

class BRepVertex : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepVertex"; }
  virtual core::Ptr<core::Point3D> geometry() const = 0;
  virtual core::Ptr<BRepBody> body() const = 0;
};

class BRepVertices : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepVertices"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<BRepVertex> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
