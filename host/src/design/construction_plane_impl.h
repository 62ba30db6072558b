// Construction planes of a component.
#pragma once

#include <adsk/fusion/ConstructionPlane.h>

#include <gp_Ax3.hxx>
#include <optional>

#include "core/collection.h"

namespace adsk {
namespace detail {

// A plane handed to callers keeps a raw pointer back to its component, and that pointer doubles as
// its validity flag. New planes start as an input, which holds a frame once an offset is set and
// is then passed to the collection to become a plane. Deleting a plane or destroying its component
// clears the pointer, though callers may still hold the object.
class ComponentImpl;

class ConstructionPlaneImpl : public Object<fusion::ConstructionPlane> {
 public:
  ConstructionPlaneImpl(ComponentImpl* component, const gp_Ax3& frame)
      : component_(component), frame_(frame) {}
  bool isValid() const override { return component_ != nullptr; }
  core::Ptr<core::Plane> geometry() const override;
  bool deleteMe() override;

  // Still returns the old frame after the plane is detached, so callers check isValid() first, as
  // frameOfPlanarEntity does.
  const gp_Ax3& frame() const { return frame_; }
  // The component went away.
  void detachFromComponent() { component_ = nullptr; }

 private:
  ComponentImpl* component_;
  gp_Ax3 frame_;
};

class ConstructionPlaneInputImpl : public Object<fusion::ConstructionPlaneInput> {
 public:
  bool setByOffset(const core::Ptr<core::Base>& planarEntity,
                   const core::Ptr<core::ValueInput>& offset) override;
  // The plane the input describes; empty until set.
  const std::optional<gp_Ax3>& frame() const { return frame_; }

 private:
  std::optional<gp_Ax3> frame_;
};

class ConstructionPlanesImpl : public ListCollection<fusion::ConstructionPlanes, fusion::ConstructionPlane> {
 public:
  // Bases are initialised before members, so the base has its copy of the list handle before
  // planes_ takes the argument by move; both refer to the same list.
  ConstructionPlanesImpl(ComponentImpl* component, SharedList<fusion::ConstructionPlane> planes)
      : ListCollection(planes), component_(component), planes_(std::move(planes)) {}
  core::Ptr<fusion::ConstructionPlaneInput> createInput(
      const core::Ptr<fusion::Occurrence>& occurrence) override;
  core::Ptr<fusion::ConstructionPlane> add(const core::Ptr<fusion::ConstructionPlaneInput>& input) override;

 private:
  ComponentImpl* component_;
  SharedList<fusion::ConstructionPlane> planes_;
};

}  // namespace detail
}  // namespace adsk
