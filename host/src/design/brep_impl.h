// Bodies of the design and their topology over OCCT shapes.
//
// A body owns one shape and, built on first demand, one stable object per
// face, edge and vertex (in TopExp::MapShapes order). When a feature replaces
// the body's shape, or the body leaves the design, the old entity objects are
// cut loose: they answer isValid() false and every operation fails.
#pragma once

#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/BRepEdge.h>
#include <adsk/fusion/BRepFace.h>
#include <adsk/fusion/BRepVertex.h>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <string>

#include "core/collection.h"

namespace adsk {
namespace detail {

class ComponentImpl;
class BRepBodyImpl;

// An entity of a body: valid while its body holds it.
template <class Interface, class Shape>
class BRepEntity : public Object<Interface> {
 public:
  BRepEntity(BRepBodyImpl* body, Shape shape) : body_(body), shape_(std::move(shape)) {}
  bool isValid() const override { return body_ != nullptr; }
  core::Ptr<fusion::BRepBody> body() const override;
  // Called by the body when it lets its entities go.
  void detach() { body_ = nullptr; }
  const Shape& shape() const { return shape_; }

 protected:
  BRepBodyImpl* body_;
  Shape shape_;
};

class BRepFaceImpl : public BRepEntity<fusion::BRepFace, TopoDS_Face> {
 public:
  using BRepEntity::BRepEntity;
  core::Ptr<core::Point3D> pointOnFace() const override;
  core::Ptr<core::SurfaceEvaluator> evaluator() const override;
  core::Ptr<core::Surface> geometry() const override;
  double area() const override;
  core::Ptr<core::Point3D> centroid() const override;
};

class BRepVertexImpl : public BRepEntity<fusion::BRepVertex, TopoDS_Vertex> {
 public:
  using BRepEntity::BRepEntity;
  core::Ptr<core::Point3D> geometry() const override;
};

class BRepEdgeImpl : public BRepEntity<fusion::BRepEdge, TopoDS_Edge> {
 public:
  using BRepEntity::BRepEntity;
  core::Ptr<fusion::BRepVertex> startVertex() const override;
  core::Ptr<fusion::BRepVertex> endVertex() const override;
  core::Ptr<core::Curve3D> geometry() const override;
  double length() const override;
};

class BRepBodyImpl : public Object<fusion::BRepBody> {
 public:
  BRepBodyImpl(ComponentImpl* component, TopoDS_Shape shape, std::string name);
  ~BRepBodyImpl() override;

  bool isValid() const override { return component_ != nullptr; }
  std::string name() const override { return name_; }
  bool name(const std::string& value) override;
  bool isLightBulbOn() const override { return lightBulbOn_; }
  bool isLightBulbOn(bool value) override;
  core::Ptr<fusion::BRepFaces> faces() const override;
  core::Ptr<fusion::BRepEdges> edges() const override;
  core::Ptr<fusion::BRepVertices> vertices() const override;
  double volume() const override;
  core::Ptr<fusion::Component> parentComponent() const override;
  core::Ptr<fusion::BRepBody> copyToComponent(const core::Ptr<core::Base>& target) override;
  bool deleteMe() override;

  // The stand-in's side.
  const TopoDS_Shape& shape() const { return shape_; }
  ComponentImpl* component() const { return component_; }
  // A feature changed the body: new shape, new entities.
  void replaceShape(const TopoDS_Shape& shape);
  // The body left its component.
  void detachFromComponent();
  // The stable entity object of a vertex of this body's shape (null if the
  // vertex is not one of the body's).
  core::Ptr<fusion::BRepVertex> vertexOf(const TopoDS_Vertex& vertex) const;

 private:
  void buildTopology() const;
  void releaseTopology();

  ComponentImpl* component_;
  TopoDS_Shape shape_;
  std::string name_;
  bool lightBulbOn_ = true;
  // Built on first demand; mutable because asking builds them.
  mutable bool topologyBuilt_ = false;
  mutable SharedList<fusion::BRepFace> faces_ = makeSharedList<fusion::BRepFace>();
  mutable SharedList<fusion::BRepEdge> edges_ = makeSharedList<fusion::BRepEdge>();
  mutable SharedList<fusion::BRepVertex> vertices_ = makeSharedList<fusion::BRepVertex>();
};

template <class Interface, class Shape>
core::Ptr<fusion::BRepBody> BRepEntity<Interface, Shape>::body() const {
  return core::Ptr<fusion::BRepBody>(body_);
}

}  // namespace detail
}  // namespace adsk
