// adsk::fusion::BRepBody: a solid body of the design, and its collection.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace fusion {

class BRepEdges;
class BRepFaces;
class BRepVertices;
class Component;

class BRepBody : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepBody"; }

  virtual std::string name() const = 0;
  virtual bool name(const std::string& value) = 0;
  // Hidden bodies stay in the design.
  virtual bool isLightBulbOn() const = 0;
  virtual bool isLightBulbOn(bool value) = 0;

  // Topology: each entity is one stable object while the body is unchanged.
  virtual core::Ptr<BRepFaces> faces() const = 0;
  virtual core::Ptr<BRepEdges> edges() const = 0;
  virtual core::Ptr<BRepVertices> vertices() const = 0;

  // The volume the body encloses, in cubic centimetres; 0 once it has left
  // the design.
  virtual double volume() const = 0;

  virtual core::Ptr<Component> parentComponent() const = 0;
  // A new body in the target Component with a copy of this body's shape;
  // empty for any other target.
  virtual core::Ptr<BRepBody> copyToComponent(const core::Ptr<core::Base>& target) = 0;
  // The body leaves the design; the object answers isValid() false.
  virtual bool deleteMe() = 0;
};

class BRepBodies : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::BRepBodies"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual core::Ptr<BRepBody> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
