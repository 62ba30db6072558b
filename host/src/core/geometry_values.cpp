// The host's transient geometry values: points, vectors, matrices, value
// inputs and object collections.
#include <adsk/core/Matrix3D.h>
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/Point3D.h>
#include <adsk/core/ValueInput.h>
#include <adsk/core/Vector3D.h>

#include <charconv>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <regex>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "core/tolerances.h"
#include "core/value_factory.h"

namespace adsk {
namespace core {

// --- Point3D ---------------------------------------------------------------

using detail::faultInjected;
using detail::ValueFactory;

// The fault probe is asked before anything is made, and a refusal shows as an empty handle.
// Methods below that build their results straight through ValueFactory do not ask it.
Ptr<Point3D> Point3D::create(double x, double y, double z) {
  if (faultInjected("Point3D::create")) return nullptr;
  return ValueFactory::point(x, y, z);
}

Ptr<Point3D> Point3D::copy() const {
  if (faultInjected("Point3D::copy")) return nullptr;
  return ValueFactory::point(x_, y_, z_);
}
bool Point3D::x(double value) {
  x_ = value;
  return true;
}
bool Point3D::y(double value) {
  y_ = value;
  return true;
}
bool Point3D::z(double value) {
  z_ = value;
  return true;
}

bool Point3D::getData(double& x, double& y, double& z) const {
  x = x_, y = y_, z = z_;
  return true;
}

bool Point3D::setWithArray(const double coordinates[3]) {
  x_ = coordinates[0], y_ = coordinates[1], z_ = coordinates[2];
  return true;
}

// Applies the linear part and then the translation: a matrix that moves by (1, 0, 0) takes (2, 0,
// 0) to (3, 0, 0). On a refusal the point keeps its coordinates.
bool Point3D::transformBy(const Ptr<Matrix3D>& matrix) {
  if (!matrix || faultInjected("Point3D::transformBy")) return false;
  gp_XYZ p(x_, y_, z_);
  detail::toGTrsf(*matrix).Transforms(p);
  x_ = p.X(), y_ = p.Y(), z_ = p.Z();
  return true;
}

bool Point3D::translateBy(const Ptr<Vector3D>& vector) {
  if (!vector) return false;
  x_ += vector->x(), y_ += vector->y(), z_ += vector->z();
  return true;
}

Ptr<Vector3D> Point3D::vectorTo(const Ptr<Point3D>& point) const {
  if (!point) return nullptr;
  return ValueFactory::vector(point->x_ - x_, point->y_ - y_, point->z_ - z_);
}

// A missing point also gives 0, the same answer as a coincident one, so callers that care must
// test the handle first.
double Point3D::distanceTo(const Ptr<Point3D>& point) const {
  return point ? std::hypot(point->x_ - x_, point->y_ - y_, point->z_ - z_) : 0.0;
}

bool Point3D::isEqualTo(const Ptr<Point3D>& point) const {
  return isEqualToByTolerance(point, detail::kPointEqualityTolerance);
}

// The handle is tested before the distance because distanceTo answers 0 for a missing point, which
// would otherwise count as equal. A distance of exactly the tolerance is still equal.
bool Point3D::isEqualToByTolerance(const Ptr<Point3D>& point, double tolerance) const {
  return point && distanceTo(point) <= tolerance;
}

// --- Vector3D --------------------------------------------------------------

Ptr<Vector3D> Vector3D::create(double x, double y, double z) {
  if (faultInjected("Vector3D::create")) return nullptr;
  return ValueFactory::vector(x, y, z);
}

Ptr<Vector3D> Vector3D::copy() const {
  if (faultInjected("Vector3D::copy")) return nullptr;
  return ValueFactory::vector(x_, y_, z_);
}
bool Vector3D::x(double value) {
  x_ = value;
  return true;
}
bool Vector3D::y(double value) {
  y_ = value;
  return true;
}
bool Vector3D::z(double value) {
  z_ = value;
  return true;
}

bool Vector3D::getData(double& x, double& y, double& z) const {
  x = x_, y = y_, z = z_;
  return true;
}

// The length is taken once, before the components change. A vector too short to have a direction
// is refused and left as it was, which also avoids dividing by zero.
bool Vector3D::normalize() {
  const double norm = length();
  if (norm <= detail::kZeroVectorLength) return false;
  x_ /= norm, y_ /= norm, z_ /= norm;
  return true;
}

bool Vector3D::scaleBy(double scale) {
  x_ *= scale, y_ *= scale, z_ *= scale;
  return true;
}

bool Vector3D::add(const Ptr<Vector3D>& vector) {
  if (!vector) return false;
  x_ += vector->x_, y_ += vector->y_, z_ += vector->z_;
  return true;
}

bool Vector3D::subtract(const Ptr<Vector3D>& vector) {
  if (!vector) return false;
  x_ -= vector->x_, y_ -= vector->y_, z_ -= vector->z_;
  return true;
}

// Uses the 3x3 part alone, since a direction has no position: a pure translation leaves the vector
// unchanged, while a scaling matrix changes its length.
bool Vector3D::transformBy(const Ptr<Matrix3D>& matrix) {
  if (!matrix) return false;
  gp_XYZ v(x_, y_, z_);
  v = detail::toGTrsf(*matrix).VectorialPart() * v;
  x_ = v.X(), y_ = v.Y(), z_ = v.Z();
  return true;
}

double Vector3D::length() const { return std::hypot(x_, y_, z_); }

double Vector3D::dotProduct(const Ptr<Vector3D>& vector) const {
  return vector ? x_ * vector->x_ + y_ * vector->y_ + z_ * vector->z_ : 0.0;
}

// Right-handed, so x cross y gives z. Parallel vectors give a vector of zero length, not an empty
// handle.
Ptr<Vector3D> Vector3D::crossProduct(const Ptr<Vector3D>& vector) const {
  if (!vector) return nullptr;
  const gp_Vec product = detail::toVec(*this).Crossed(detail::toVec(*vector));
  return ValueFactory::vector(product.X(), product.Y(), product.Z());
}

double Vector3D::angleTo(const Ptr<Vector3D>& vector) const {
  // OCCT throws when asked for the angle of a vector without length, so such vectors are answered
  // here with 0. Otherwise the angle lies between 0 and π, without a sign.
  if (!vector || length() <= detail::kZeroVectorLength || vector->length() <= detail::kZeroVectorLength)
    return 0.0;
  return detail::toVec(*this).Angle(detail::toVec(*vector));
}

bool Vector3D::isEqualTo(const Ptr<Vector3D>& vector) const {
  return vector &&
         std::hypot(vector->x_ - x_, vector->y_ - y_, vector->z_ - z_) <= detail::kPointEqualityTolerance;
}

// Opposite directions count as parallel too, through the test against π. A zero-length vector gets
// the angle 0 from angleTo and so passes as parallel.
bool Vector3D::isParallelTo(const Ptr<Vector3D>& vector) const {
  if (!vector) return false;
  const double angle = angleTo(vector);
  return angle <= detail::kAngularTolerance || M_PI - angle <= detail::kAngularTolerance;
}

bool Vector3D::isPerpendicularTo(const Ptr<Vector3D>& vector) const {
  return vector && std::abs(angleTo(vector) - M_PI / 2) <= detail::kAngularTolerance;
}

Ptr<Point3D> Vector3D::asPoint() const { return ValueFactory::point(x_, y_, z_); }

// --- Matrix3D --------------------------------------------------------------

Matrix3D::Matrix3D() { setToIdentity(); }
Ptr<Matrix3D> Matrix3D::create() {
  if (faultInjected("Matrix3D::create")) return nullptr;
  return ValueFactory::matrix();
}

Ptr<Matrix3D> Matrix3D::copy() const {
  if (faultInjected("Matrix3D::copy")) return nullptr;
  Ptr<Matrix3D> result = ValueFactory::matrix();
  result->cells_ = cells_;
  return result;
}

// An index outside 0 to 3 reads as 0.0, which looks like a real zero cell; setCell reports the
// same mistake with false.
double Matrix3D::getCell(int row, int column) const {
  if (row < 0 || row > 3 || column < 0 || column > 3) return 0.0;
  return cells_[row][column];
}

bool Matrix3D::setCell(int row, int column, double value) {
  if (row < 0 || row > 3 || column < 0 || column > 3) return false;
  cells_[row][column] = value;
  return true;
}

// The first three columns are the axes and the fourth is the origin. The axes come out as stored,
// so a matrix that scales by 2 gives axes of length 2.
void Matrix3D::getAsCoordinateSystem(Ptr<Point3D>& origin, Ptr<Vector3D>& xAxis, Ptr<Vector3D>& yAxis,
                                     Ptr<Vector3D>& zAxis) const {
  origin = ValueFactory::point(cells_[0][3], cells_[1][3], cells_[2][3]);
  xAxis = ValueFactory::vector(cells_[0][0], cells_[1][0], cells_[2][0]);
  yAxis = ValueFactory::vector(cells_[0][1], cells_[1][1], cells_[2][1]);
  zAxis = ValueFactory::vector(cells_[0][2], cells_[1][2], cells_[2][2]);
}

// The counterpart of getAsCoordinateSystem. All handles are checked before the first write, so a
// refused call leaves the matrix whole. The axes are taken as given, with no test for unit length
// or right angles.
bool Matrix3D::setWithCoordinateSystem(const Ptr<Point3D>& origin, const Ptr<Vector3D>& xAxis,
                                       const Ptr<Vector3D>& yAxis, const Ptr<Vector3D>& zAxis) {
  if (!origin || !xAxis || !yAxis || !zAxis) return false;
  const Vector3D* axes[3] = {xAxis.get(), yAxis.get(), zAxis.get()};
  for (int column = 0; column < 3; ++column) {
    cells_[0][column] = axes[column]->x();
    cells_[1][column] = axes[column]->y();
    cells_[2][column] = axes[column]->z();
  }
  cells_[0][3] = origin->x(), cells_[1][3] = origin->y(), cells_[2][3] = origin->z();
  // Resets the bottom row, so values put there earlier by setCell do not survive.
  cells_[3] = {0.0, 0.0, 0.0, 1.0};
  return true;
}

bool Matrix3D::setToIdentity() {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) cells_[row][column] = row == column ? 1.0 : 0.0;
  return true;
}

bool Matrix3D::invert() {
  gp_GTrsf transform = detail::toGTrsf(*this);
  // Must come before Invert, which throws on a singular matrix. The determinant shrinks with the
  // cube of a uniform scale: a scale of 0.01 gives 0.000001.
  if (std::abs(transform.VectorialPart().Determinant()) <= detail::kSingularDeterminant) return false;
  transform.Invert();
  cells_ = detail::toMatrix3D(transform)->cells_;
  return true;
}

bool Matrix3D::transformBy(const Ptr<Matrix3D>& matrix) {
  if (!matrix) return false;
  gp_GTrsf transform = detail::toGTrsf(*this);
  // Pre-multiplying makes the given matrix act after this one. If this moves by (1, 0, 0) and the
  // given one doubles, the origin goes to (1, 0, 0) and then to (2, 0, 0); the other order would
  // leave it at (1, 0, 0).
  transform.PreMultiply(detail::toGTrsf(*matrix));
  cells_ = detail::toMatrix3D(transform)->cells_;
  return true;
}

// Closed forms first: equal directions need no turn and opposite ones the
// half turn about the given axis; otherwise the turn about from x to.
bool Matrix3D::setToRotateTo(const Ptr<Vector3D>& from, const Ptr<Vector3D>& to, const Ptr<Vector3D>& axis) {
  // The axis may be empty, since it matters just for opposite directions; the two directions must
  // be there and have a length, or Angle below would throw.
  if (!from || !to) return false;
  const gp_Vec a = detail::toVec(*from), b = detail::toVec(*to);
  if (a.Magnitude() <= detail::kZeroVectorLength || b.Magnitude() <= detail::kZeroVectorLength) return false;
  const double angle = a.Angle(b);
  gp_Trsf rotation;
  // The fresh gp_Trsf is already the identity. This case must stay apart from the last one, where
  // the cross product of equal directions has no length and gp_Dir would throw.
  if (angle <= detail::kAngularTolerance) {
    // Identity.
  } else if (M_PI - angle <= detail::kAngularTolerance) {
    gp_Vec turnAxis = axis ? detail::toVec(*axis) : gp_Vec();
    // The length is tested first because IsParallel throws for a null vector. An axis along the
    // from direction is passed over, as a half turn about it would leave that direction in place.
    if (turnAxis.Magnitude() <= detail::kZeroVectorLength ||
        turnAxis.IsParallel(a, detail::kAngularTolerance)) {
      // Any perpendicular of `from` serves.
      const gp_Dir direction(a);
      turnAxis = gp_Ax3(gp_Pnt(), direction).XDirection();
    }
    rotation.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(turnAxis)), M_PI);
  } else {
    // The cross product is perpendicular to both directions and points so that a positive turn
    // leads from the first to the second: x to y is a turn of π/2 about z.
    rotation.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(a.Crossed(b))), angle);
  }
  // Overwrites all cells, so a translation held before is lost.
  cells_ = detail::toMatrix3D(gp_GTrsf(rotation))->cells_;
  return true;
}

// The angle is in radians. An axis away from the model origin also fills the translation column: a
// half turn about z through (1, 0, 0) takes the origin to (2, 0, 0). Replaces the earlier contents
// instead of adding to them.
bool Matrix3D::setToRotation(double angle, const Ptr<Vector3D>& axis, const Ptr<Point3D>& origin) {
  if (!axis || !origin || axis->length() <= detail::kZeroVectorLength) return false;
  gp_Trsf rotation;
  rotation.SetRotation(gp_Ax1(detail::toPnt(*origin), gp_Dir(detail::toVec(*axis))), angle);
  cells_ = detail::toMatrix3D(gp_GTrsf(rotation))->cells_;
  return true;
}

// Translation has no influence on it; a mirroring matrix gives a negative value.
double Matrix3D::determinant() const { return detail::toGTrsf(*this).VectorialPart().Determinant(); }

Ptr<Vector3D> Matrix3D::translation() const {
  return ValueFactory::vector(cells_[0][3], cells_[1][3], cells_[2][3]);
}

// Compares cell by cell, bottom row included, with one absolute tolerance for axis cells and
// translations alike.
bool Matrix3D::isEqualTo(const Ptr<Matrix3D>& matrix) const {
  if (!matrix) return false;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (std::abs(cells_[row][column] - matrix->cells_[row][column]) > detail::kPointEqualityTolerance)
        return false;
  return true;
}

// --- ValueInput ------------------------------------------------------------

Ptr<ValueInput> ValueInput::createByReal(double value) {
  if (faultInjected("ValueInput::createByReal")) return nullptr;
  return ValueFactory::valueInput(value, "");
}

// A number and an optional length unit; the host's expressions can do far
// more, but the add-in only ever passes plain lengths. A number beyond the
// range of a double, or a length that becomes infinite in centimetres, is
// refused like any unreadable expression.
Ptr<ValueInput> ValueInput::createByString(const std::string& expression) {
  // Static, so the pattern is compiled once. Group 1 is the number and group 2 the unit, which may
  // be absent. The whole text has to match, so "10 mm x" is refused, as is "10 MM".
  static const std::regex lengthExpression(
      R"(\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(mm|cm|m|in)?\s*)");
  std::smatch match;
  if (faultInjected("ValueInput::createByString") || !std::regex_match(expression, match, lengthExpression))
    return nullptr;
  const std::string digits = match[1].str();
  // The pattern allows a leading plus but from_chars does not, so it is skipped; a minus is left
  // for from_chars to read.
  const size_t start = digits[0] == '+' ? 1 : 0;
  double number = 0.0;
  // from_chars ignores the locale, so the decimal sign stays a point everywhere. Text such as
  // "1e999" matches the pattern but fails here as out of range.
  if (std::from_chars(digits.data() + start, digits.data() + digits.size(), number).ec != std::errc())
    return nullptr;
  const std::string unit = match[2].str();
  // Centimetres are the base unit, so both "cm" and a bare number keep the factor 1: "25.4 mm" and
  // "1 in" both become 2.54.
  double centimetresPerUnit = 1.0;
  if (unit == "mm") centimetresPerUnit = 0.1;
  if (unit == "m") centimetresPerUnit = 100.0;
  if (unit == "in") centimetresPerUnit = 2.54;
  // The number may fit a double and its product not: "1e307 m" would be 1e309 centimetres.
  if (!std::isfinite(number * centimetresPerUnit)) return nullptr;
  return ValueFactory::valueInput(number * centimetresPerUnit, expression);
}

// --- ObjectCollection ------------------------------------------------------

Ptr<ObjectCollection> ObjectCollection::create() {
  if (faultInjected("ObjectCollection::create")) return nullptr;
  return ValueFactory::collection();
}

Ptr<Base> ObjectCollection::item(size_t index) const {
  return index < items_.size() ? items_[index] : nullptr;
}

// Empty handles are turned away, which lets item use an empty answer for an index past the end.
// The same object may be added more than once.
bool ObjectCollection::add(const Ptr<Base>& item) {
  if (!item) return false;
  items_.push_back(item);
  return true;
}

// Later items move down by one: after removing index 0 the old item 1 is item 0. A loop that
// removes while it walks should therefore run from the end.
bool ObjectCollection::removeByIndex(size_t index) {
  if (index >= items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool ObjectCollection::clear() {
  items_.clear();
  return true;
}

bool ObjectCollection::contains(const Ptr<Base>& item) const {
  for (const Ptr<Base>& held : items_)
    if (held == item) return true;
  return false;
}

}  // namespace core

namespace detail {

// A gp_GTrsf because the cells may hold shear or uneven scaling, which a gp_Trsf cannot. OCCT
// counts rows and columns from 1, the host from 0. The bottom row is not carried over.
gp_GTrsf toGTrsf(const core::Matrix3D& m) {
  gp_Mat rotation;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) rotation.SetValue(row + 1, column + 1, m.getCell(row, column));
  return gp_GTrsf(rotation, gp_XYZ(m.getCell(0, 3), m.getCell(1, 3), m.getCell(2, 3)));
}

// Fills the top three rows of a fresh matrix, OCCT's column 4 being the translation. Matrices that
// pass through here, as in invert and transformBy, thus end with the bottom row of a new matrix.
core::Ptr<core::Matrix3D> toMatrix3D(const gp_GTrsf& t) {
  core::Ptr<core::Matrix3D> m = ValueFactory::matrix();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) m->setCell(row, column, t.Value(row + 1, column + 1));
    m->setCell(row, 3, t.Value(row + 1, 4));
  }
  return m;
}

// Takes coordinates in the frame to model coordinates: with the frame at (5, 0, 0) and its axes
// along the model's, (1, 0, 0) becomes (6, 0, 0). The order of the two arguments matters, as
// swapping them gives the inverse.
gp_Trsf frameToModelTrsf(const gp_Ax3& frame) {
  gp_Trsf transform;
  transform.SetTransformation(frame, gp_Ax3());
  return transform;
}

core::Ptr<core::Matrix3D> frameToModel(const gp_Ax3& frame) {
  return toMatrix3D(gp_GTrsf(frameToModelTrsf(frame)));
}

}  // namespace detail
}  // namespace adsk
