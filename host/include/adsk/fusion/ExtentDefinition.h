// adsk::fusion extent definitions: how far a feature reaches.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {
class ValueInput;
}  // namespace core
namespace fusion {

class ExtentDefinition : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExtentDefinition"; }
};

// A fixed distance (cm) from the profile's plane.
class DistanceExtentDefinition : public ExtentDefinition {
 public:
  static const char* classType() { return "adsk::fusion::DistanceExtentDefinition"; }
  // Empty for an empty value.
  static core::Ptr<DistanceExtentDefinition> create(const core::Ptr<core::ValueInput>& distance);
  virtual double distance() const = 0;
};

}  // namespace fusion
}  // namespace adsk
