// adsk::fusion::Profile: a minimal closed region of a sketch, the input of
// extrusions, and the sketch's profiles.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace fusion {

class AreaProperties;
class Sketch;

class Profile : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Profile"; }
  virtual core::Ptr<Sketch> parentSketch() const = 0;
  virtual core::Ptr<AreaProperties> areaProperties() const = 0;
};

class Profiles : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Profiles"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual core::Ptr<Profile> item(size_t index) const = 0;
};

}  // namespace fusion
}  // namespace adsk
