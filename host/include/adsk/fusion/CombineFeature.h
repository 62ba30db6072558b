// adsk::fusion combine features: booleans between bodies of the design.
//
// Cut takes the union of the tool bodies from the target, intersect keeps
// their common part. Join is not offered: the input accepts it, as the host
// does, but the add refuses it. Unless the tools are kept, they leave the
// design.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/fusion/FusionTypeDefs.h>

#include <cstddef>

namespace adsk {
namespace core {
class ObjectCollection;
}  // namespace core
namespace fusion {

class BRepBodies;
class BRepBody;

class CombineFeature : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::CombineFeature"; }
  virtual FeatureOperations operation() const = 0;
  // The target body, as it was when the feature was made.
  virtual core::Ptr<BRepBodies> bodies() const = 0;
};

class CombineFeatureInput : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::CombineFeatureInput"; }

  // A new component is not offered: the designs have only the root
  // component, so true is refused.
  virtual bool isNewComponent() const = 0;
  virtual bool isNewComponent(bool value) = 0;
  // False by default.
  virtual bool isKeepToolBodies() const = 0;
  virtual bool isKeepToolBodies(bool value) = 0;
  // Join by default; join, cut and intersect are accepted.
  virtual FeatureOperations operation() const = 0;
  virtual bool operation(FeatureOperations value) = 0;
};

class CombineFeatures : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::CombineFeatures"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<CombineFeature> item(size_t index) const = 0;

  // toolBodies: an ObjectCollection of BRepBody. Empty for an empty target
  // or collection.
  virtual core::Ptr<CombineFeatureInput> createInput(const core::Ptr<BRepBody>& targetBody,
                                                     const core::Ptr<core::ObjectCollection>& toolBodies) = 0;
  // Empty, and the design unchanged, when a tool is no valid body of the
  // design or is the target itself, the operation is join, or the boolean
  // fails or leaves nothing of the target.
  virtual core::Ptr<CombineFeature> add(const core::Ptr<CombineFeatureInput>& input) = 0;
};

}  // namespace fusion
}  // namespace adsk
