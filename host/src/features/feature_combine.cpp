// Combine features: the target body changed by the union of the tool bodies
// (cut away, intersected with, or joined), the tools leaving the design
// unless kept. The result is worked out before the design is touched, so a
// failed add leaves it as it was.
#include <adsk/core/ObjectCollection.h>

#include <TopoDS.hxx>
#include <optional>

#include "core/faults.h"
#include "design/design_impl.h"
#include "features/feature_impl.h"
#include "host/timeline_watch_impl.h"
#include "kernel/solids.h"

namespace adsk {
namespace detail {
namespace {

using core::Ptr;

class CombineFeatureImpl : public Object<fusion::CombineFeature> {
 public:
  CombineFeatureImpl(fusion::FeatureOperations operation, Ptr<fusion::BRepBody> target)
      : operation_(operation), bodies_({std::move(target)}, "CombineFeature::bodies") {}
  fusion::FeatureOperations operation() const override { return operation_; }
  Ptr<fusion::BRepBodies> bodies() const override { return bodies_.bodies(); }

 private:
  fusion::FeatureOperations operation_;
  FeatureBodies bodies_;
};

class CombineFeatureInputImpl : public Object<fusion::CombineFeatureInput> {
 public:
  CombineFeatureInputImpl(Ptr<BRepBodyImpl> target, Ptr<core::ObjectCollection> tools)
      : target_(std::move(target)), tools_(std::move(tools)) {}

  bool isNewComponent() const override { return false; }
  bool isNewComponent(bool value) override {
    return !faultInjected("CombineFeatureInput::isNewComponent") && !value;
  }
  bool isKeepToolBodies() const override { return keepTools_; }
  bool isKeepToolBodies(bool value) override {
    if (faultInjected("CombineFeatureInput::isKeepToolBodies")) return false;
    keepTools_ = value;
    return true;
  }
  fusion::FeatureOperations operation() const override { return operation_; }
  bool operation(fusion::FeatureOperations value) override {
    if (faultInjected("CombineFeatureInput::operation") || !isOffered(value)) return false;
    operation_ = value;
    return true;
  }

  // The stand-in's side.
  const Ptr<BRepBodyImpl>& target() const { return target_; }
  const Ptr<core::ObjectCollection>& tools() const { return tools_; }

 private:
  static bool isOffered(fusion::FeatureOperations operation) {
    return operation == fusion::JoinFeatureOperation || operation == fusion::CutFeatureOperation ||
           operation == fusion::IntersectFeatureOperation;
  }

  Ptr<BRepBodyImpl> target_;
  Ptr<core::ObjectCollection> tools_;
  bool keepTools_ = false;
  fusion::FeatureOperations operation_ = fusion::JoinFeatureOperation;
};

// The target's new shape: what is left of it after the cut, or its common
// part with the tools; empty when the boolean fails or leaves nothing, and
// for join, which the stand-in does not offer.
std::optional<TopoDS_Shape> combined(fusion::FeatureOperations operation, const TopoDS_Shape& target,
                                     const std::vector<TopoDS_Shape>& tools) {
  std::vector<TopoDS_Shape> solids;
  if (operation == fusion::CutFeatureOperation) {
    std::optional<TopoDS_Shape> rest = kernel::cutSolids(target, tools);
    if (!rest) return std::nullopt;
    solids = solidsOf(*rest);
  } else if (operation == fusion::IntersectFeatureOperation) {
    std::vector<TopoDS_Solid> toolSolids;
    for (const TopoDS_Shape& tool : tools)
      for (const TopoDS_Shape& solid : solidsOf(tool)) toolSolids.push_back(TopoDS::Solid(solid));
    for (const TopoDS_Solid& solid : kernel::intersectSolids(target, toolSolids)) solids.push_back(solid);
  }
  if (solids.empty()) return std::nullopt;
  return bodyShapeOf(solids);
}

class CombineFeaturesImpl : public ListCollection<fusion::CombineFeatures, fusion::CombineFeature> {
 public:
  explicit CombineFeaturesImpl(ComponentImpl* component)
      : ListCollection(component->combineList()), component_(component) {}

  Ptr<fusion::CombineFeatureInput> createInput(const Ptr<fusion::BRepBody>& targetBody,
                                               const Ptr<core::ObjectCollection>& toolBodies) override {
    if (faultInjected("CombineFeatures::createInput")) return nullptr;
    Ptr<BRepBodyImpl> target(targetBody);
    if (!target || !toolBodies) return nullptr;
    return make<CombineFeatureInputImpl>(target, toolBodies);
  }

  Ptr<fusion::CombineFeature> add(const Ptr<fusion::CombineFeatureInput>& input) override {
    auto* combine = implOf<CombineFeatureInputImpl>(input);
    if (!combine || faultInjected("CombineFeatures::add")) return nullptr;
    const Ptr<BRepBodyImpl>& target = combine->target();
    std::optional<std::vector<Ptr<BRepBodyImpl>>> tools = toolsOf(*combine);
    if (!target->isValid() || target->component() != component_ || !tools) return nullptr;
    std::vector<TopoDS_Shape> toolShapes;
    for (const Ptr<BRepBodyImpl>& tool : *tools) toolShapes.push_back(tool->shape());
    reportToTimeline("CombineFeature", target->name());
    std::optional<TopoDS_Shape> result = combined(combine->operation(), target->shape(), toolShapes);
    if (!result) return nullptr;
    target->replaceShape(*result);
    if (!combine->isKeepToolBodies())
      for (const Ptr<BRepBodyImpl>& tool : *tools) {
        component_->removeBody(tool.get());
        tool->detachFromComponent();
      }
    Ptr<fusion::CombineFeature> feature = make<CombineFeatureImpl>(combine->operation(), target);
    component_->combineList()->push_back(feature);
    return feature;
  }

 private:
  // The tools, each a valid body of this component other than the target;
  // empty when one is not, or there is none.
  std::optional<std::vector<Ptr<BRepBodyImpl>>> toolsOf(const CombineFeatureInputImpl& input) const {
    std::vector<Ptr<BRepBodyImpl>> tools;
    for (size_t i = 0; i < input.tools()->count(); ++i) {
      Ptr<BRepBodyImpl> tool(input.tools()->item(i));
      if (!tool || !tool->isValid() || tool->component() != component_ || tool == input.target())
        return std::nullopt;
      tools.push_back(tool);
    }
    if (tools.empty()) return std::nullopt;
    return tools;
  }

  ComponentImpl* component_;
};

}  // namespace

Ptr<fusion::CombineFeatures> makeCombineFeatures(ComponentImpl* component) {
  return make<CombineFeaturesImpl>(component);
}

}  // namespace detail
}  // namespace adsk
