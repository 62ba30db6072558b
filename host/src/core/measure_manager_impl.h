// The measure manager: exact oriented boxes of bodies.
#pragma once

#include <adsk/core/MeasureManager.h>

#include "core/object.h"

namespace adsk {
namespace detail {

class MeasureManagerImpl : public Object<core::MeasureManager> {
 public:
  core::Ptr<core::OrientedBoundingBox3D> getOrientedBoundingBox(
      const core::Ptr<core::Base>& geometry, const core::Ptr<core::Vector3D>& lengthDirection,
      const core::Ptr<core::Vector3D>& widthDirection) override;
};

}  // namespace detail
}  // namespace adsk
