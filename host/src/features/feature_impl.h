// Features of a component: the collections the component hands out, and
// what the feature objects share.
#pragma once

#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/CombineFeature.h>
#include <adsk/fusion/ExtrudeFeature.h>
#include <adsk/fusion/Features.h>

#include <TopoDS_Shape.hxx>
#include <vector>

#include "core/collection.h"

namespace adsk {
namespace detail {

class ComponentImpl;

class FeaturesImpl : public Object<fusion::Features> {
 public:
  explicit FeaturesImpl(ComponentImpl* component) : component_(component) {}
  core::Ptr<fusion::ExtrudeFeatures> extrudeFeatures() const override;
  core::Ptr<fusion::CombineFeatures> combineFeatures() const override;

 private:
  ComponentImpl* component_;
};

// The component's feature collections (feature_extrude.cpp,
// feature_combine.cpp).
core::Ptr<fusion::ExtrudeFeatures> makeExtrudeFeatures(ComponentImpl* component);
core::Ptr<fusion::CombineFeatures> makeCombineFeatures(ComponentImpl* component);

// A feature's bodies as they were when it was made; the operation names the
// fault that can refuse them.
class FeatureBodies {
 public:
  FeatureBodies(std::vector<core::Ptr<fusion::BRepBody>> bodies, const char* operation)
      : bodies_(makeSharedList(std::move(bodies))), operation_(operation) {}
  core::Ptr<fusion::BRepBodies> bodies() const;

 private:
  SharedList<fusion::BRepBody> bodies_;
  const char* operation_;
};

// A body's shape from the solids a boolean left: the solid itself when there
// is one, their compound when there are several.
TopoDS_Shape bodyShapeOf(const std::vector<TopoDS_Shape>& solids);
// The solids of a body's shape.
std::vector<TopoDS_Shape> solidsOf(const TopoDS_Shape& shape);

}  // namespace detail
}  // namespace adsk
