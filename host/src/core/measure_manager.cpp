// Oriented bounding boxes of bodies, over the kernel's exact extents.
#include <adsk/core/OrientedBoundingBox3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/Vector3D.h>

#include "core/faults.h"
#include "core/measure_manager_impl.h"
#include "core/occt_convert.h"
#include "core/tolerances.h"
#include "design/brep_impl.h"
#include "kernel/extents.h"

namespace adsk {
namespace detail {
namespace {

// Measures a body in three steps: the inputs are checked, kernel::extentsAlong works on the body's
// shape along the two directions, and the result is wrapped in a read-only host object. That
// object keeps its own copy of the extents and no link to the body, so it doesn't follow a later
// change of shape. A refusal at any step comes back as a null handle.
class OrientedBox : public Object<core::OrientedBoundingBox3D> {
 public:
  explicit OrientedBox(const kernel::Extents& extents) : extents_(extents) {}
  core::Ptr<core::Point3D> centerPoint() const override {
    if (faultInjected("OrientedBoundingBox3D::centerPoint")) return nullptr;
    return toPoint3D(extents_.center);
  }
  double length() const override { return extents_.length; }
  double width() const override { return extents_.width; }
  double height() const override { return extents_.height; }
  core::Ptr<core::Vector3D> lengthDirection() const override {
    return toVector3D(extents_.lengthDirection.XYZ());
  }
  core::Ptr<core::Vector3D> widthDirection() const override {
    return toVector3D(extents_.widthDirection.XYZ());
  }
  core::Ptr<core::Vector3D> heightDirection() const override {
    return toVector3D(extents_.heightDirection.XYZ());
  }

 private:
  kernel::Extents extents_;
};

}  // namespace

core::Ptr<core::OrientedBoundingBox3D> MeasureManagerImpl::getOrientedBoundingBox(
    const core::Ptr<core::Base>& geometry, const core::Ptr<core::Vector3D>& lengthDirection,
    const core::Ptr<core::Vector3D>& widthDirection) {
  if (faultInjected("MeasureManager::getOrientedBoundingBox")) return nullptr;
  auto* body = dynamic_cast<BRepBodyImpl*>(geometry.get());
  if (!body || !body->isValid() || !lengthDirection || !widthDirection) return nullptr;
  // This has to come before the gp_Dir conversions below, because gp_Dir raises an exception for a
  // vector without length. gp_Dir also normalises, so (3, 0, 0) and (1, 0, 0) ask for the same
  // box.
  if (lengthDirection->length() <= kZeroVectorLength || widthDirection->length() <= kZeroVectorLength)
    return nullptr;
  std::optional<kernel::Extents> extents =
      kernel::extentsAlong(body->shape(), gp_Dir(toVec(*lengthDirection)), gp_Dir(toVec(*widthDirection)));
  if (!extents) return nullptr;
  return make<OrientedBox>(*extents);
}

}  // namespace detail
}  // namespace adsk
