// adsk::fusion extrusions: profiles swept along their sketch's normal, and
// what the sweep does to the design.
//
// The operation decides: a new body makes one body per connected solid of
// the sweep (touching profiles fuse); intersect leaves of each participant
// body that the sweep meets only its common part with the sweep (one body
// per connected solid); cut takes the sweep away from each participant. Join
// is not offered.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/fusion/FusionTypeDefs.h>

#include <cstddef>
#include <vector>

namespace adsk {
namespace core {
class ValueInput;
}  // namespace core
namespace fusion {

class BRepBodies;
class BRepBody;
class ExtentDefinition;

class ExtrudeFeature : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExtrudeFeature"; }
  virtual FeatureOperations operation() const = 0;
  // The bodies the feature made or changed, as they were when it was made.
  virtual core::Ptr<BRepBodies> bodies() const = 0;
};

class ExtrudeFeatureInput : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExtrudeFeatureInput"; }

  // Extents. Distances are signed: a negative one reaches the other way.
  // Taper angles other than none or zero are refused.
  //
  // One extent, along the sketch's normal (positive), against it (negative)
  // or the same distance each way (symmetric).
  virtual bool setOneSideExtent(const core::Ptr<ExtentDefinition>& extent, ExtentDirections direction,
                                const core::Ptr<core::ValueInput>& taperAngle = nullptr) = 0;
  // Side one along the sketch's normal, side two against it; the sweep spans
  // both.
  virtual bool setTwoSidesExtent(const core::Ptr<ExtentDefinition>& sideOneExtent,
                                 const core::Ptr<ExtentDefinition>& sideTwoExtent,
                                 const core::Ptr<core::ValueInput>& sideOneTaperAngle = nullptr,
                                 const core::Ptr<core::ValueInput>& sideTwoTaperAngle = nullptr) = 0;
  // A distance along the normal, or, symmetric, that distance each way.
  virtual bool setDistanceExtent(bool isSymmetric, const core::Ptr<core::ValueInput>& distance) = 0;

  // The bodies that cut, intersect and join act on; none given means every
  // body of the component.
  virtual std::vector<core::Ptr<BRepBody>> participantBodies() const = 0;
  virtual bool participantBodies(const std::vector<core::Ptr<BRepBody>>& bodies) = 0;

  virtual FeatureOperations operation() const = 0;
};

class ExtrudeFeatures : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExtrudeFeatures"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<ExtrudeFeature> item(size_t index) const = 0;

  // profile: one Profile, or an ObjectCollection of profiles of one sketch.
  // Empty for anything else, and for join or a new component.
  virtual core::Ptr<ExtrudeFeatureInput> createInput(const core::Ptr<core::Base>& profile,
                                                     FeatureOperations operation) = 0;
  // Empty, and the design unchanged, when the input has no extent, its
  // profiles are out of date, the sweep or its boolean fails, the sweep meets
  // no participant, or a cut would leave nothing of one.
  virtual core::Ptr<ExtrudeFeature> add(const core::Ptr<ExtrudeFeatureInput>& input) = 0;
};

}  // namespace fusion
}  // namespace adsk
