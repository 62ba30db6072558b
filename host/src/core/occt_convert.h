// Conversions between the host's geometry values and OCCT's.
#pragma once

#include <adsk/core/Matrix3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/Vector3D.h>

#include <gp_Ax3.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "core/value_factory.h"

namespace adsk {
namespace detail {

inline gp_Pnt toPnt(const core::Point3D& p) { return gp_Pnt(p.x(), p.y(), p.z()); }
inline gp_Vec toVec(const core::Vector3D& v) { return gp_Vec(v.x(), v.y(), v.z()); }
inline core::Ptr<core::Point3D> toPoint3D(const gp_Pnt& p) {
  return ValueFactory::point(p.X(), p.Y(), p.Z());
}
inline core::Ptr<core::Vector3D> toVector3D(const gp_XYZ& v) {
  return ValueFactory::vector(v.X(), v.Y(), v.Z());
}

gp_GTrsf toGTrsf(const core::Matrix3D& m);
core::Ptr<core::Matrix3D> toMatrix3D(const gp_GTrsf& t);

// The matrix that carries frame coordinates into model coordinates.
core::Ptr<core::Matrix3D> frameToModel(const gp_Ax3& frame);
// The OCCT transform with the same meaning.
gp_Trsf frameToModelTrsf(const gp_Ax3& frame);

}  // namespace detail
}  // namespace adsk
