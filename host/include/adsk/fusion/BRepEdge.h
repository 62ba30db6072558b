// adsk::fusion::BRepEdge: an edge of a body, and the collection of them.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace core {
class Curve3D;
}  // namespace core
namespace fusion {

class BRepBody;
class BRepVertex;

class BRepEdge : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepEdge"; }

  virtual core::Ptr<BRepVertex> startVertex() const = 0;
  virtual core::Ptr<BRepVertex> endVertex() const = 0;
  // The edge's curve in model space, running from start to end vertex.
  virtual core::Ptr<core::Curve3D> geometry() const = 0;
  virtual double length() const = 0;
  virtual core::Ptr<BRepBody> body() const = 0;
};

class BRepEdges : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepEdges"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<BRepEdge> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
