// adsk::core::Matrix3D: a rigid transform (rotation and translation) as a
// 4 x 4 matrix acting on column vectors.
#pragma once

#include <adsk/core/Base.h>

#include <array>

namespace adsk {
namespace detail {
struct ValueFactory;
}  // namespace detail
namespace core {

class Point3D;
class Vector3D;

class Matrix3D : public Base {
 public:
  static const char* classType() { return "adsk::core::Matrix3D"; }
  const char* objectType() const override { return classType(); }

  // Creation: the identity.
  static Ptr<Matrix3D> create();
  Ptr<Matrix3D> copy() const;

  // Cells, row by row.
  double getCell(int row, int column) const;
  bool setCell(int row, int column, double value);

  // Coordinate systems: the matrix maps the standard frame onto the frame
  // with this origin and these axes.
  void getAsCoordinateSystem(Ptr<Point3D>& origin, Ptr<Vector3D>& xAxis, Ptr<Vector3D>& yAxis,
                             Ptr<Vector3D>& zAxis) const;
  bool setWithCoordinateSystem(const Ptr<Point3D>& origin, const Ptr<Vector3D>& xAxis,
                               const Ptr<Vector3D>& yAxis, const Ptr<Vector3D>& zAxis);

  // Modification.
  bool setToIdentity();
  // False, and unchanged, for a singular matrix.
  bool invert();
  // This becomes matrix * this: first this transform, then the given one.
  bool transformBy(const Ptr<Matrix3D>& matrix);
  // The rotation that carries `from` onto `to`; for opposite vectors, the
  // half turn about `axis` (or about some perpendicular when none is given).
  bool setToRotateTo(const Ptr<Vector3D>& from, const Ptr<Vector3D>& to, const Ptr<Vector3D>& axis = nullptr);
  bool setToRotation(double angle, const Ptr<Vector3D>& axis, const Ptr<Point3D>& origin);

  // Queries.
  double determinant() const;
  Ptr<Vector3D> translation() const;
  bool isEqualTo(const Ptr<Matrix3D>& matrix) const;

 private:
  friend struct detail::ValueFactory;
  Matrix3D();
  std::array<std::array<double, 4>, 4> cells_;
};

}  // namespace core
}  // namespace adsk
