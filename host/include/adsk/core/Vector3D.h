// adsk::core::Vector3D: a transient direction or displacement.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace detail {
struct ValueFactory;
}  // namespace detail
namespace core {

class Matrix3D;
class Point3D;

class Vector3D : public Base {
 public:
  static const char* classType() { return "adsk::core::Vector3D"; }
  const char* objectType() const override { return classType(); }

  // Creation.
  static Ptr<Vector3D> create(double x = 0.0, double y = 0.0, double z = 0.0);
  Ptr<Vector3D> copy() const;

  // Components.
  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }
  bool x(double value);
  bool y(double value);
  bool z(double value);
  bool getData(double& x, double& y, double& z) const;

  // Modification.
  // False, and unchanged, for a zero vector.
  bool normalize();
  bool scaleBy(double scale);
  bool add(const Ptr<Vector3D>& vector);
  bool subtract(const Ptr<Vector3D>& vector);
  // Only the rotation part of the matrix acts on a vector.
  bool transformBy(const Ptr<Matrix3D>& matrix);

  // Queries.
  double length() const;
  double dotProduct(const Ptr<Vector3D>& vector) const;
  Ptr<Vector3D> crossProduct(const Ptr<Vector3D>& vector) const;
  double angleTo(const Ptr<Vector3D>& vector) const;
  bool isEqualTo(const Ptr<Vector3D>& vector) const;
  bool isParallelTo(const Ptr<Vector3D>& vector) const;
  bool isPerpendicularTo(const Ptr<Vector3D>& vector) const;
  Ptr<Point3D> asPoint() const;

 private:
  friend struct detail::ValueFactory;
  Vector3D(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  double x_, y_, z_;
};

}  // namespace core
}  // namespace adsk
