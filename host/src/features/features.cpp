// A component's features, by kind.
#include <TopExp_Explorer.hxx>

#include "core/faults.h"
#include "design/design_impl.h"
#include "features/feature_impl.h"
#include "kernel/compound.h"

namespace adsk {
namespace detail {
namespace {

using BodiesSnapshot = ListCollection<fusion::BRepBodies, fusion::BRepBody>;

}  // namespace

// Builds the collection through makeExtrudeFeatures on each call, and an injected fault gives
// null, so callers must test the result.
core::Ptr<fusion::ExtrudeFeatures> FeaturesImpl::extrudeFeatures() const {
  if (faultInjected("Features::extrudeFeatures")) return nullptr;
  return makeExtrudeFeatures(component_);
}

core::Ptr<fusion::CombineFeatures> FeaturesImpl::combineFeatures() const {
  if (faultInjected("Features::combineFeatures")) return nullptr;
  return makeCombineFeatures(component_);
}

// The operation's name is kept as a bare pointer, so the string given to the constructor must
// outlive this object.
core::Ptr<fusion::BRepBodies> FeatureBodies::bodies() const {
  if (faultInjected(operation_)) return nullptr;
  return make<BodiesSnapshot>(bodies_, "BRepBodies::item");
}

// An empty list yields an empty compound, not a null shape; three solids yield a compound of
// three, which solidsOf takes apart again.
TopoDS_Shape bodyShapeOf(const std::vector<TopoDS_Shape>& solids) {
  if (solids.size() == 1) return solids.front();
  return kernel::compoundOf(solids);
}

// The explorer descends through nested compounds, so the result is flat, and empty for a shape
// without solids.
std::vector<TopoDS_Shape> solidsOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Shape> solids;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) solids.push_back(it.Current());
  return solids;
}

// The cast is needed because FeaturesImpl holds a mutable component; its plain pointer does not
// keep the component alive.
core::Ptr<fusion::Features> ComponentImpl::features() const {
  if (faultInjected("Component::features")) return nullptr;
  return make<FeaturesImpl>(const_cast<ComponentImpl*>(this));
}

}  // namespace detail
}  // namespace adsk
