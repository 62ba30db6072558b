// Construction planes: offset planes on planar faces and on other planes.
#include <adsk/core/ValueInput.h>

#include <cmath>

#include "core/faults.h"
#include "core/surface_geometry.h"
#include "core/tolerances.h"
#include "design/construction_plane_impl.h"
#include "design/design_impl.h"
#include "design/plane_frame.h"

namespace adsk {
namespace detail {

// Turns a planar entity and a signed offset into a frame, and the frame into a plane listed in the
// component. The input carries the frame between the two steps: setByOffset fills it and add
// copies it out. So add returns null until setByOffset has succeeded once, and one input can make
// several independent planes.
core::Ptr<core::Plane> ConstructionPlaneImpl::geometry() const {
  if (!isValid()) return nullptr;
  return makePlane(frame_);
}

bool ConstructionPlaneImpl::deleteMe() {
  if (!isValid() || faultInjected("ConstructionPlane::deleteMe")) return false;
  // Removal may drop the last other reference; this handle keeps the object alive while component_
  // is cleared below.
  core::Ptr<fusion::ConstructionPlane> self(this);
  component_->removePlane(this);
  component_ = nullptr;
  return true;
}

bool ConstructionPlaneInputImpl::setByOffset(const core::Ptr<core::Base>& planarEntity,
                                             const core::Ptr<core::ValueInput>& offset) {
  if (!offset || faultInjected("ConstructionPlaneInput::setByOffset")) return false;
  const double distance = offset->realValue();
  // NaN must be caught here: its comparison with kModelSpaceExtent below would be false and let it
  // through.
  if (!std::isfinite(distance)) return false;
  std::optional<gp_Ax3> base = frameOfPlanarEntity(planarEntity);
  if (!base) return false;
  // The direction has unit length, so a base at z = 2 facing +z with offset -5 moves to z = -3,
  // its axes unturned.
  const gp_Ax3 moved = base->Translated(gp_Vec(base->Direction()) * distance);
  if (moved.Location().Distance(gp::Origin()) > kModelSpaceExtent) return false;
  // Stored only after the checks, so a refused call keeps any earlier frame.
  frame_ = moved;
  return true;
}

core::Ptr<fusion::ConstructionPlaneInput> ConstructionPlanesImpl::createInput(
    const core::Ptr<fusion::Occurrence>&) {
  if (faultInjected("ConstructionPlanes::createInput")) return nullptr;
  return make<ConstructionPlaneInputImpl>();
}

core::Ptr<fusion::ConstructionPlane> ConstructionPlanesImpl::add(
    const core::Ptr<fusion::ConstructionPlaneInput>& input) {
  auto* planeInput = implOf<ConstructionPlaneInputImpl>(input);
  if (!planeInput || !planeInput->frame() || faultInjected("ConstructionPlanes::add")) return nullptr;
  core::Ptr<fusion::ConstructionPlane> plane = make<ConstructionPlaneImpl>(component_, *planeInput->frame());
  planes_->push_back(plane);
  return plane;
}

}  // namespace detail
}  // namespace adsk
