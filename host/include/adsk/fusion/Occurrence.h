// adsk::fusion::Occurrence: a placed instance of a component. The stand-in's
// designs have only the root component, so objects are always made in it and
// no occurrence is ever passed.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace fusion {

class Occurrence : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Occurrence"; }
};

}  // namespace fusion
}  // namespace adsk
