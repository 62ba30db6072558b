// The stand-in's own way to make geometry values. The public creates can be
// made to fail by fault injection; the stand-in's internal work must not be
// affected by that, so it makes its values here.
#pragma once

#include <adsk/core/Matrix3D.h>
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/ValueInput.h>
#include <adsk/core/Vector3D.h>

#include <string>

namespace adsk {
namespace detail {

struct ValueFactory {
  static core::Ptr<core::Point3D> point(double x, double y, double z) {
    return core::Ptr<core::Point3D>(new core::Point3D(x, y, z));
  }
  static core::Ptr<core::Vector3D> vector(double x, double y, double z) {
    return core::Ptr<core::Vector3D>(new core::Vector3D(x, y, z));
  }
  static core::Ptr<core::Matrix3D> matrix() { return core::Ptr<core::Matrix3D>(new core::Matrix3D()); }
  static core::Ptr<core::ObjectCollection> collection() {
    return core::Ptr<core::ObjectCollection>(new core::ObjectCollection());
  }
  static core::Ptr<core::ValueInput> valueInput(double value, std::string expression) {
    return core::Ptr<core::ValueInput>(new core::ValueInput(value, std::move(expression)));
  }
  static auto& cells(core::Matrix3D& m) { return m.cells_; }
};

}  // namespace detail
}  // namespace adsk
