// adsk::fusion construction planes: reference planes placed in a component.
//
// A plane made on a planar face takes the face's outward normal as its own;
// an offset plane takes its base plane's axes, moved along the normal. So
// sketches on parallel planes made this way share their in-plane axes.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>

namespace adsk {
namespace core {
class Plane;
class ValueInput;
}  // namespace core
namespace fusion {

class Occurrence;

class ConstructionPlane : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ConstructionPlane"; }
  virtual core::Ptr<core::Plane> geometry() const = 0;
  virtual bool deleteMe() = 0;
};

class ConstructionPlaneInput : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ConstructionPlaneInput"; }
  // planarEntity: a planar BRepFace or a ConstructionPlane; the offset runs
  // along its normal. False for anything else, and for an offset that is
  // not finite or puts the plane farther than 10 km from the model origin.
  virtual bool setByOffset(const core::Ptr<core::Base>& planarEntity,
                           const core::Ptr<core::ValueInput>& offset) = 0;
};

class ConstructionPlanes : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ConstructionPlanes"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<ConstructionPlane> item(size_t index) const = 0;
  virtual core::Ptr<ConstructionPlaneInput> createInput(
      const core::Ptr<Occurrence>& occurrenceForCreation = nullptr) = 0;
  // Empty when the input was never set.
  virtual core::Ptr<ConstructionPlane> add(const core::Ptr<ConstructionPlaneInput>& input) = 0;
};

}  // namespace fusion
}  // namespace adsk
