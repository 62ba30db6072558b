// adsk::fusion::Features: the features of a component, by kind.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace fusion {

class CombineFeatures;
class ExtrudeFeatures;

class Features : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Features"; }
  virtual core::Ptr<ExtrudeFeatures> extrudeFeatures() const = 0;
  virtual core::Ptr<CombineFeatures> combineFeatures() const = 0;
};

}  // namespace fusion
}  // namespace adsk
