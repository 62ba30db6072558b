// Extrusions: the input (profiles, operation, extent, participants), the
// sweep of its profiles and what the sweep does to the design.
//
// An extent becomes two signed sides, side one along the sketch's normal and
// side two against it, the sweep spanning both: one side d is (d, 0), against
// the normal (-d, 0), both ways (|d|, |d|), two sides (d1, d2). The profiles'
// faces are swept as one tool; every change is worked out before the design
// is touched, so a failed add leaves it as it was.
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/ValueInput.h>
#include <adsk/fusion/ExtentDefinition.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/faults.h"
#include "core/tolerances.h"
#include "design/design_impl.h"
#include "features/feature_impl.h"
#include "host/timeline_watch_impl.h"
#include "kernel/solids.h"
#include "sketch/profile_impl.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace detail {
namespace {

using core::Ptr;

// Extents shorter than this (cm) sweep nothing.
constexpr double kShortestExtent = kPointEqualityTolerance;

class DistanceExtentDefinitionImpl : public Object<fusion::DistanceExtentDefinition> {
 public:
  explicit DistanceExtentDefinitionImpl(double distance) : distance_(distance) {}
  double distance() const override { return distance_; }

 private:
  double distance_;
};

// How far the sweep reaches: side one along the sketch's normal, side two
// against it (each negative the other way), spanning both.
struct Sides {
  double one = 0.0;
  double two = 0.0;
  double extent() const { return std::max({0.0, one, -two}) - std::min({0.0, one, -two}); }
};

std::optional<double> distanceOf(const Ptr<fusion::ExtentDefinition>& extent) {
  Ptr<fusion::DistanceExtentDefinition> distance(extent);
  if (!distance) return std::nullopt;
  return distance->distance();
}

// No taper, or one of zero: the host sweeps straight only.
bool isStraight(const Ptr<core::ValueInput>& taperAngle) {
  return !taperAngle || taperAngle->realValue() == 0.0;
}

class ExtrudeFeatureImpl : public Object<fusion::ExtrudeFeature> {
 public:
  ExtrudeFeatureImpl(fusion::FeatureOperations operation, std::vector<Ptr<fusion::BRepBody>> bodies)
      : operation_(operation), bodies_(std::move(bodies), "ExtrudeFeature::bodies") {}
  fusion::FeatureOperations operation() const override { return operation_; }
  Ptr<fusion::BRepBodies> bodies() const override { return bodies_.bodies(); }

 private:
  fusion::FeatureOperations operation_;
  FeatureBodies bodies_;
};

class ExtrudeFeatureInputImpl : public Object<fusion::ExtrudeFeatureInput> {
 public:
  ExtrudeFeatureInputImpl(std::vector<Ptr<ProfileImpl>> profiles, fusion::FeatureOperations operation)
      : profiles_(std::move(profiles)), operation_(operation) {}

  bool setOneSideExtent(const Ptr<fusion::ExtentDefinition>& extent, fusion::ExtentDirections direction,
                        const Ptr<core::ValueInput>& taperAngle) override {
    if (faultInjected("ExtrudeFeatureInput::setOneSideExtent")) return false;
    std::optional<double> distance = distanceOf(extent);
    if (!distance || !isStraight(taperAngle)) return false;
    switch (direction) {
      case fusion::PositiveExtentDirection:
        return setSides({*distance, 0.0});
      case fusion::NegativeExtentDirection:
        return setSides({-*distance, 0.0});
      case fusion::SymmetricExtentDirection:
        return setSides({std::abs(*distance), std::abs(*distance)});
    }
    return false;
  }

  bool setTwoSidesExtent(const Ptr<fusion::ExtentDefinition>& sideOneExtent,
                         const Ptr<fusion::ExtentDefinition>& sideTwoExtent,
                         const Ptr<core::ValueInput>& sideOneTaperAngle,
                         const Ptr<core::ValueInput>& sideTwoTaperAngle) override {
    if (faultInjected("ExtrudeFeatureInput::setTwoSidesExtent")) return false;
    std::optional<double> sideOne = distanceOf(sideOneExtent), sideTwo = distanceOf(sideTwoExtent);
    if (!sideOne || !sideTwo || !isStraight(sideOneTaperAngle) || !isStraight(sideTwoTaperAngle))
      return false;
    return setSides({*sideOne, *sideTwo});
  }

  bool setDistanceExtent(bool isSymmetric, const Ptr<core::ValueInput>& distance) override {
    if (faultInjected("ExtrudeFeatureInput::setDistanceExtent") || !distance) return false;
    const double d = distance->realValue();
    return setSides(isSymmetric ? Sides{std::abs(d), std::abs(d)} : Sides{d, 0.0});
  }

  std::vector<Ptr<fusion::BRepBody>> participantBodies() const override { return participants_; }
  bool participantBodies(const std::vector<Ptr<fusion::BRepBody>>& bodies) override {
    if (faultInjected("ExtrudeFeatureInput::participantBodies")) return false;
    for (const Ptr<fusion::BRepBody>& body : bodies)
      if (!implOf<BRepBodyImpl>(body) || !body->isValid()) return false;
    participants_ = bodies;
    return true;
  }

  fusion::FeatureOperations operation() const override { return operation_; }

  // The stand-in's side.
  const std::vector<Ptr<ProfileImpl>>& profiles() const { return profiles_; }
  const std::optional<Sides>& sides() const { return sides_; }

 private:
  // A sweep of no length, or of one without end, is refused as the host
  // does: it would give no solid, or a bad one.
  bool setSides(const Sides& sides) {
    if (!std::isfinite(sides.one) || !std::isfinite(sides.two) || !(sides.extent() > kShortestExtent))
      return false;
    sides_ = sides;
    return true;
  }

  std::vector<Ptr<ProfileImpl>> profiles_;
  fusion::FeatureOperations operation_;
  std::optional<Sides> sides_;
  std::vector<Ptr<fusion::BRepBody>> participants_;
};

// The profiles of one Profile or of a collection of them, all of one
// sketch; empty for anything else.
std::optional<std::vector<Ptr<ProfileImpl>>> profilesOf(const Ptr<core::Base>& profile) {
  std::vector<Ptr<ProfileImpl>> profiles;
  if (Ptr<ProfileImpl> single = Ptr<ProfileImpl>(profile)) {
    profiles.push_back(single);
  } else if (Ptr<core::ObjectCollection> collection = Ptr<core::ObjectCollection>(profile)) {
    for (size_t i = 0; i < collection->count(); ++i) {
      Ptr<ProfileImpl> item(collection->item(i));
      if (!item) return std::nullopt;
      profiles.push_back(item);
    }
  }
  if (profiles.empty()) return std::nullopt;
  for (const Ptr<ProfileImpl>& item : profiles)
    if (!item->isValid() || item->sketch() != profiles.front()->sketch()) return std::nullopt;
  return profiles;
}

// What intersect or cut leaves of one participant: for intersect one solid
// per connected piece, none when the sweep does not meet it; for cut the
// participant's new shape. Empty when the boolean fails or a cut leaves
// nothing.
std::optional<std::vector<TopoDS_Shape>> participantResult(fusion::FeatureOperations operation,
                                                           const TopoDS_Shape& participant,
                                                           const std::vector<TopoDS_Solid>& tool) {
  if (operation == fusion::IntersectFeatureOperation) {
    const std::vector<TopoDS_Solid> common = kernel::intersectSolids(participant, tool);
    return std::vector<TopoDS_Shape>(common.begin(), common.end());
  }
  std::optional<TopoDS_Shape> rest =
      kernel::cutSolids(participant, std::vector<TopoDS_Shape>(tool.begin(), tool.end()));
  if (!rest) return std::nullopt;
  const std::vector<TopoDS_Shape> solids = solidsOf(*rest);
  if (solids.empty()) return std::nullopt;
  return std::vector<TopoDS_Shape>{bodyShapeOf(solids)};
}

class ExtrudeFeaturesImpl : public ListCollection<fusion::ExtrudeFeatures, fusion::ExtrudeFeature> {
 public:
  explicit ExtrudeFeaturesImpl(ComponentImpl* component)
      : ListCollection(component->extrudeList()), component_(component) {}

  Ptr<fusion::ExtrudeFeatureInput> createInput(const Ptr<core::Base>& profile,
                                               fusion::FeatureOperations operation) override {
    if (faultInjected("ExtrudeFeatures::createInput")) return nullptr;
    std::optional<std::vector<Ptr<ProfileImpl>>> profiles = profilesOf(profile);
    if (!profiles || !isOffered(operation)) return nullptr;
    return make<ExtrudeFeatureInputImpl>(*profiles, operation);
  }

  Ptr<fusion::ExtrudeFeature> add(const Ptr<fusion::ExtrudeFeatureInput>& input) override {
    auto* extrusion = implOf<ExtrudeFeatureInputImpl>(input);
    if (!extrusion || !extrusion->sides() || faultInjected("ExtrudeFeatures::add")) return nullptr;
    reportToTimeline("ExtrudeFeature", "");
    const std::vector<TopoDS_Solid> tool = sweep(*extrusion);
    if (tool.empty()) return nullptr;
    std::optional<std::vector<Ptr<fusion::BRepBody>>> bodies =
        extrusion->operation() == fusion::NewBodyFeatureOperation ? addNewBodies(tool)
                                                                  : changeParticipants(*extrusion, tool);
    if (!bodies) return nullptr;
    Ptr<fusion::ExtrudeFeature> feature = make<ExtrudeFeatureImpl>(extrusion->operation(), *bodies);
    component_->extrudeList()->push_back(feature);
    return feature;
  }

 private:
  static bool isOffered(fusion::FeatureOperations operation) {
    return operation == fusion::NewBodyFeatureOperation || operation == fusion::IntersectFeatureOperation ||
           operation == fusion::CutFeatureOperation;
  }

  // The solids of the profiles swept over the sides; none when a profile is
  // out of date or the sweep fails.
  static std::vector<TopoDS_Solid> sweep(const ExtrudeFeatureInputImpl& input) {
    std::vector<TopoDS_Face> faces;
    for (const Ptr<ProfileImpl>& profile : input.profiles()) {
      if (!profile->isValid()) return {};
      faces.push_back(profile->face());
    }
    const gp_Dir normal = input.profiles().front()->sketch()->frame().Direction();
    return kernel::extrudeRegions(faces, normal, input.sides()->one, input.sides()->two);
  }

  std::vector<Ptr<fusion::BRepBody>> addNewBodies(const std::vector<TopoDS_Solid>& solids) {
    std::vector<Ptr<fusion::BRepBody>> bodies;
    for (const TopoDS_Solid& solid : solids) bodies.push_back(component_->addBody(solid));
    return bodies;
  }

  // Intersect and cut act on the participants (every body of the component
  // when none were given). A participant the sweep does not meet is left as
  // it is and is not among the feature's bodies; nothing is done when the
  // sweep meets none, or when a cut would leave nothing of one.
  std::optional<std::vector<Ptr<fusion::BRepBody>>> changeParticipants(
      const ExtrudeFeatureInputImpl& input, const std::vector<TopoDS_Solid>& tool) {
    std::vector<Ptr<fusion::BRepBody>> participants = input.participantBodies();
    if (participants.empty()) participants = *component_->bodyList();
    struct Change {
      Ptr<BRepBodyImpl> body;
      std::vector<TopoDS_Shape> solids;
    };
    std::vector<Change> changes;
    for (const Ptr<fusion::BRepBody>& participant : participants) {
      Ptr<BRepBodyImpl> body(participant);
      if (!body || body->component() != component_) return std::nullopt;
      std::optional<std::vector<TopoDS_Shape>> solids =
          participantResult(input.operation(), body->shape(), tool);
      if (!solids) return std::nullopt;
      if (!solids->empty()) changes.push_back({body, *solids});
    }
    if (changes.empty()) return std::nullopt;
    std::vector<Ptr<fusion::BRepBody>> bodies;
    for (const Change& change : changes) {
      change.body->replaceShape(change.solids.front());
      bodies.push_back(change.body);
      for (size_t i = 1; i < change.solids.size(); ++i)
        bodies.push_back(component_->addBody(change.solids[i]));
    }
    return bodies;
  }

  ComponentImpl* component_;
};

}  // namespace

Ptr<fusion::ExtrudeFeatures> makeExtrudeFeatures(ComponentImpl* component) {
  return make<ExtrudeFeaturesImpl>(component);
}

}  // namespace detail

namespace fusion {

core::Ptr<DistanceExtentDefinition> DistanceExtentDefinition::create(
    const core::Ptr<core::ValueInput>& distance) {
  if (!distance || detail::faultInjected("DistanceExtentDefinition::create")) return nullptr;
  return detail::make<detail::DistanceExtentDefinitionImpl>(distance->realValue());
}

}  // namespace fusion
}  // namespace adsk
