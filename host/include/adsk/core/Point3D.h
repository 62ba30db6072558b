// adsk::core::Point3D: a transient point in centimetres.
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace detail {
struct ValueFactory;
}  // namespace detail
namespace core {

class Matrix3D;
class Vector3D;

class Point3D : public Base {
 public:
  static const char* classType() { return "adsk::core::Point3D"; }
  // classType is static and cannot be overridden, so this virtual is what reports the concrete
  // type through a Base handle.
  const char* objectType() const override { return classType(); }

  // Creation.
  static Ptr<Point3D> create(double x = 0.0, double y = 0.0, double z = 0.0);
  Ptr<Point3D> copy() const;

  // Coordinates.
  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }
  // Setters share the getters' names and differ by argument: p->x() reads, p->x(2.5) writes.
  // Copying a Ptr shares the object, so a write shows through every handle to it.
  bool x(double value);
  bool y(double value);
  bool z(double value);
  bool getData(double& x, double& y, double& z) const;
  bool setWithArray(const double coordinates[3]);

  // Modification.
  bool transformBy(const Ptr<Matrix3D>& matrix);
  bool translateBy(const Ptr<Vector3D>& vector);

  // Queries.
  Ptr<Vector3D> vectorTo(const Ptr<Point3D>& point) const;
  double distanceTo(const Ptr<Point3D>& point) const;
  // Equal within the host's point tolerance (1e-9 cm).
  bool isEqualTo(const Ptr<Point3D>& point) const;
  bool isEqualToByTolerance(const Ptr<Point3D>& point, double tolerance) const;

 private:
  // The constructor is private, so outside code obtains points from create as counted handles;
  // only this struct may also construct one directly.
  friend struct detail::ValueFactory;
  Point3D(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  double x_, y_, z_;
};

}  // namespace core
}  // namespace adsk
