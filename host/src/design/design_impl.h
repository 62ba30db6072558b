// The application, its one document, the document's products and the design
// with its root component: the object tree that owns everything else.
#pragma once

#include <adsk/core/Application.h>
#include <adsk/core/Document.h>
#include <adsk/core/Preferences.h>
#include <adsk/core/UserInterface.h>
#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/CombineFeature.h>
#include <adsk/fusion/Component.h>
#include <adsk/fusion/ConstructionPlane.h>
#include <adsk/fusion/Design.h>
#include <adsk/fusion/ExtrudeFeature.h>
#include <adsk/fusion/Sketch.h>

#include <TopoDS_Shape.hxx>
#include <string>

#include "core/collection.h"
#include "design/brep_impl.h"

namespace adsk {
namespace detail {

class ComponentImpl : public Object<fusion::Component> {
 public:
  ComponentImpl() = default;
  ~ComponentImpl() override;

  std::string name() const override { return "(Root)"; }
  core::Ptr<fusion::BRepBodies> bRepBodies() const override;
  core::Ptr<fusion::ConstructionPlanes> constructionPlanes() const override;
  core::Ptr<fusion::Sketches> sketches() const override;
  core::Ptr<fusion::Features> features() const override;

  // The stand-in's side.
  // Adds a body with the next free default name ("Body1", "Body2", ...) when
  // no name is given.
  core::Ptr<BRepBodyImpl> addBody(const TopoDS_Shape& shape, const std::string& name = "");
  void removeBody(const fusion::BRepBody* body);
  void removePlane(const fusion::ConstructionPlane* plane);
  void removeSketch(const fusion::Sketch* sketch);
  const SharedList<fusion::BRepBody>& bodyList() const { return bodies_; }
  const SharedList<fusion::ConstructionPlane>& planeList() const { return planes_; }
  const SharedList<fusion::Sketch>& sketchList() const { return sketches_; }
  // Features in the order they were made.
  const SharedList<fusion::ExtrudeFeature>& extrudeList() const { return extrudes_; }
  const SharedList<fusion::CombineFeature>& combineList() const { return combines_; }

 private:
  SharedList<fusion::BRepBody> bodies_ = makeSharedList<fusion::BRepBody>();
  SharedList<fusion::ConstructionPlane> planes_ = makeSharedList<fusion::ConstructionPlane>();
  SharedList<fusion::Sketch> sketches_ = makeSharedList<fusion::Sketch>();
  SharedList<fusion::ExtrudeFeature> extrudes_ = makeSharedList<fusion::ExtrudeFeature>();
  SharedList<fusion::CombineFeature> combines_ = makeSharedList<fusion::CombineFeature>();
  int bodiesNamed_ = 0;
};

class DesignImpl : public Object<fusion::Design> {
 public:
  DesignImpl() : root_(make<ComponentImpl>()) {}
  std::string productType() const override { return "DesignProductType"; }
  core::Ptr<fusion::Component> rootComponent() const override;
  core::Ptr<fusion::ExportManager> exportManager() const override;
  ComponentImpl& root() const { return *root_; }

 private:
  core::Ptr<ComponentImpl> root_;
};

// A product of another workspace, for documents that hold more than a design.
class ForeignProductImpl : public Object<core::Product> {
 public:
  explicit ForeignProductImpl(std::string type) : type_(std::move(type)) {}
  std::string productType() const override { return type_; }

 private:
  std::string type_;
};

class DocumentImpl : public Object<core::Document> {
 public:
  DocumentImpl();
  std::string name() const override { return "Untitled"; }
  core::Ptr<core::Products> products() const override;

  const SharedList<core::Product>& productList() const { return products_; }
  core::Ptr<DesignImpl> design() const;

 private:
  SharedList<core::Product> products_ = makeSharedList<core::Product>();
};

class ApplicationImpl : public Object<core::Application> {
 public:
  ApplicationImpl();
  ~ApplicationImpl() override;

  core::Ptr<core::Document> activeDocument() const override;
  core::Ptr<core::Product> activeProduct() const override;
  core::Ptr<core::MeasureManager> measureManager() const override;
  core::Ptr<core::ImportManager> importManager() const override;
  core::Ptr<core::UserInterface> userInterface() const override;
  core::Ptr<core::Preferences> preferences() const override;

  const core::Ptr<DocumentImpl>& document() const { return document_; }
  // The stand-in's side: reached without fault injection.
  const core::Ptr<core::UserInterface>& userInterfaceObject() const { return userInterface_; }
  const core::Ptr<core::Preferences>& preferencesObject() const { return preferences_; }

 private:
  core::Ptr<DocumentImpl> document_;
  core::Ptr<core::MeasureManager> measureManager_;
  core::Ptr<core::ImportManager> importManager_;
  core::Ptr<core::UserInterface> userInterface_;
  core::Ptr<core::Preferences> preferences_;
};

// The running application, or null while the host is stopped.
ApplicationImpl* runningApplication();
// The running design's root component, or null.
ComponentImpl* runningRootComponent();

}  // namespace detail
}  // namespace adsk
