// The active design, its root component, and the plane, extrude, copy and
// combine operations the engine performs there.
#include "util/design_helpers.h"

#include <string>
#include <vector>

#include "util/phase_timing.h"

namespace util {
namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;

// Built when the library loads, like the matrix below, so a static initializer in another source
// file must not call find_design(): the string may not exist yet.
const std::string kDesignProductType = "DesignProductType";

// An extent `distance` cm from the profile plane; empty when a value can't
// be made, which the input then refuses.
Ptr<DistanceExtentDefinition> distance_extent(double distance) {
  // A real value input is read in the host's internal length unit, centimetres, whatever units the
  // document displays.
  return DistanceExtentDefinition::create(adsk::core::ValueInput::createByReal(distance));
}

// Steps shared by the new-body extrusions: the extent is set by `set_extent`.
template <class SetExtent>
bool extrude_new_body_with(Ptr<BRepBodies>& out, const Ptr<adsk::core::Base>& profiles,
                           SetExtent set_extent) {
  // Lives until the function returns, so the phase spans the extent callback and the host's add,
  // and ends on the early returns too.
  ScopedPhase phase("extrusions");
  Ptr<Features> features = root_component()->features();
  Ptr<ExtrudeFeatures> extrudes = features->extrudeFeatures();
  if (!extrudes) return false;
  Ptr<ExtrudeFeatureInput> input = extrudes->createInput(profiles, NewBodyFeatureOperation);
  if (!input) return false;
  // The extent has to be set between createInput and add; a refusal leaves here, before any
  // feature is made.
  if (!set_extent(input)) return false;
  Ptr<ExtrudeFeature> feature = extrudes->add(input);
  if (!feature) return false;
  // Overwrites the caller's handle even when the feature reports no bodies: the answer is then
  // false, `out` is empty and the feature stays in the design.
  out = feature->bodies();
  return static_cast<bool>(out);
}

}  // namespace

// The handle is const but the matrix behind it is shared, so changing it through one user would
// change it for all.
const Ptr<adsk::core::Matrix3D> identity_matrix = adsk::core::Matrix3D::create();

Ptr<Design> find_design() {
  Ptr<adsk::core::Products> products = adsk::core::Application::get()->activeDocument()->products();
  for (size_t index = 0; index < products->count(); ++index) {
    Ptr<adsk::core::Product> product = products->item(index);
    // The first product of this type wins; the ones after it are not looked at.
    if (product->productType() == kDesignProductType) return product;
  }
  return nullptr;
}

Ptr<Component> root_component() {
  Ptr<Design> design = find_design();
  // Turns a missing design into an empty handle; the callers below that dereference the result
  // without a check throw at that point.
  if (!design) return nullptr;
  return design->rootComponent();
}

// The setting's own answer is not needed: an input that was not set gives
// no plane on add.
Ptr<ConstructionPlane> create_offset_plane(Ptr<ConstructionPlane> plane, double offset) {
  Ptr<ConstructionPlanes> planes = root_component()->constructionPlanes();
  Ptr<ConstructionPlaneInput> input = planes->createInput();
  input->setByOffset(plane, adsk::core::ValueInput::createByReal(offset));
  return planes->add(input);
}

Ptr<BRepBody> copy_body_to_root(Ptr<BRepBody> body) {
  // Dereferencing first makes an empty body throw before the host is asked for the root component.
  BRepBody& source = *body;
  return source.copyToComponent(root_component());
}

bool combine_cut(Ptr<BRepBody> target, Ptr<adsk::core::ObjectCollection> toolBodies, bool keepToolBodies) {
  Ptr<CombineFeatures> combines = root_component()->features()->combineFeatures();
  Ptr<CombineFeatureInput> input = combines->createInput(target, toolBodies);
  if (!input) return false;
  // Each setting answers whether it was accepted, and the first refusal returns before add, so the
  // target is not cut with half-set options.
  if (!input->isNewComponent(false)) return false;
  if (!input->isKeepToolBodies(keepToolBodies)) return false;
  if (!input->operation(CutFeatureOperation)) return false;
  return static_cast<bool>(combines->add(input));
}

bool extrude_new_body(Ptr<BRepBodies>& out, Ptr<adsk::core::Base> profiles, double distance) {
  return extrude_new_body_with(out, profiles, [distance](const Ptr<ExtrudeFeatureInput>& input) {
    return input->setOneSideExtent(distance_extent(distance), PositiveExtentDirection);
  });
}

bool extrude_new_body_by_distance(Ptr<BRepBodies>& out, Ptr<adsk::core::Base> profiles, double distance) {
  return extrude_new_body_with(out, profiles, [distance](const Ptr<ExtrudeFeatureInput>& input) {
    // No direction is passed here, so the sign of the distance alone picks the side.
    return input->setDistanceExtent(false, adsk::core::ValueInput::createByReal(distance));
  });
}

bool extrude_new_body_two_sides(Ptr<BRepBodies>& out, Ptr<adsk::core::Base> profiles, double sideOne,
                                double sideTwo) {
  return extrude_new_body_with(out, profiles, [sideOne, sideTwo](const Ptr<ExtrudeFeatureInput>& input) {
    // Both distances are measured from the profile plane: sides of 2 and 1 give a body 3 cm long,
    // from -1 to 2 along the normal.
    return input->setTwoSidesExtent(distance_extent(sideOne), distance_extent(sideTwo));
  });
}

// An input the host can't make throws at its first use.
Ptr<BRepBodies> intersect_extrude_profile(Ptr<BRepBody> participant, Ptr<adsk::core::Base> profile,
                                          double distance) {
  Ptr<ExtrudeFeatures> extrudes = root_component()->features()->extrudeFeatures();
  Ptr<ExtrudeFeatureInput> input = extrudes->createInput(profile, IntersectFeatureOperation);
  if (!input->setOneSideExtent(distance_extent(distance), PositiveExtentDirection)) return nullptr;
  // An intersection alters bodies already in the design, so the list confines it to this one.
  if (!input->participantBodies(std::vector<Ptr<BRepBody>>{participant})) return nullptr;
  Ptr<ExtrudeFeature> feature = extrudes->add(input);
  if (!feature) return nullptr;
  return feature->bodies();
}

}  // namespace util
