// The host's geometry values: points, vectors, matrices and value inputs.
#include <adsk/core/CoreAll.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using adsk::core::Matrix3D;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::core::ValueInput;
using adsk::core::Vector3D;

// Finer than the host's own equality tolerance of 1e-9, so that the arithmetic is held to more
// than isEqualTo would notice.
constexpr double kExact = 1e-12;

// The assertion guards the reads below against an empty handle. It leaves only this helper, and
// the calling test goes on after it.
void expectVector(const Ptr<Vector3D>& v, double x, double y, double z) {
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->x(), x, kExact);
  EXPECT_NEAR(v->y(), y, kExact);
  EXPECT_NEAR(v->z(), z, kExact);
}

// Compares the coordinates one by one, because isEqualTo would let an error of up to 1e-9 pass.
void expectPoint(const Ptr<Point3D>& p, double x, double y, double z) {
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x(), x, kExact);
  EXPECT_NEAR(p->y(), y, kExact);
  EXPECT_NEAR(p->z(), z, kExact);
}

TEST(Points, EqualityUsesTheHostToleranceOf1e9) {
  Ptr<Point3D> p = Point3D::create(1, 2, 3);
  // 5e-10 lies inside the tolerance and 5e-9 on the next line outside it, which brackets the limit
  // from both sides. With an explicit tolerance of 0.01 a difference of 0.001 counts as equal.
  EXPECT_TRUE(p->isEqualTo(Point3D::create(1 + 5e-10, 2, 3)));
  EXPECT_FALSE(p->isEqualTo(Point3D::create(1 + 5e-9, 2, 3)));
  EXPECT_TRUE(p->isEqualToByTolerance(Point3D::create(1.001, 2, 3), 0.01));
  // The difference is (3, 4, 0), so the distance is 5.
  EXPECT_DOUBLE_EQ(p->distanceTo(Point3D::create(4, 6, 3)), 5.0);
  // vectorTo is the target minus this point: (2, 2, 2) - (1, 2, 3) = (1, 0, -1). The sign shows
  // the direction.
  expectVector(p->vectorTo(Point3D::create(2, 2, 2)), 1, 0, -1);
}

TEST(Points, CopyIsIndependentAndTranslateMovesOnlyTheCopy) {
  Ptr<Point3D> p = Point3D::create(1, 1, 1);
  // Assigning the handle would share one point, and the translation would then move p as well.
  // copy makes a second object.
  Ptr<Point3D> q = p->copy();
  q->translateBy(Vector3D::create(1, 0, 0));
  expectPoint(p, 1, 1, 1);
  expectPoint(q, 2, 1, 1);
}

TEST(Vectors, NormalizeDotCrossAndScale) {
  Ptr<Vector3D> v = Vector3D::create(3, 0, 4);
  EXPECT_DOUBLE_EQ(v->length(), 5);
  // Works in place: the length is 5, so (3, 0, 4) becomes (0.6, 0, 0.8).
  ASSERT_TRUE(v->normalize());
  expectVector(v, 0.6, 0, 0.8);
  // A zero vector has no direction, so normalize reports failure and does not divide by zero
  // silently.
  EXPECT_FALSE(Vector3D::create()->normalize());
  // z x y is -x, so the sign catches swapped operands.
  expectVector(Vector3D::create(0, 0, 1)->crossProduct(Vector3D::create(0, 1, 0)), -1, 0, 0);
  // 1 * 4 + 2 * -5 + 3 * 6 = 12.
  EXPECT_DOUBLE_EQ(Vector3D::create(1, 2, 3)->dotProduct(Vector3D::create(4, -5, 6)), 12);
  Ptr<Vector3D> w = Vector3D::create(1, -2, 0);
  w->scaleBy(-2);
  expectVector(w, -2, 4, 0);
}

TEST(Matrices, CreateGivesTheIdentity) {
  Ptr<Matrix3D> m = Matrix3D::create();
  // Compared exactly, without a tolerance, since the identity involves no arithmetic that could
  // round.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(m->getCell(row, column), row == column ? 1.0 : 0.0);
}

TEST(Matrices, CoordinateSystemRoundTripAndInverse) {
  Ptr<Matrix3D> m = Matrix3D::create();
  // The frame is a quarter turn about z combined with a shift to (1, 2, 3). Its axes are given as
  // x, y, z in that order and must come back in the same order.
  ASSERT_TRUE(m->setWithCoordinateSystem(Point3D::create(1, 2, 3), Vector3D::create(0, 1, 0),
                                         Vector3D::create(-1, 0, 0), Vector3D::create(0, 0, 1)));
  Ptr<Point3D> origin;
  Ptr<Vector3D> x, y, z;
  m->getAsCoordinateSystem(origin, x, y, z);
  expectPoint(origin, 1, 2, 3);
  expectVector(x, 0, 1, 0);
  expectVector(y, -1, 0, 0);

  Ptr<Point3D> p = Point3D::create(1, 0, 0);
  p->transformBy(m);
  // One unit along the frame's x axis, which is (0, 1, 0), from the origin (1, 2, 3) gives (1, 3,
  // 3).
  expectPoint(p, 1, 3, 3);
  // Vectors feel only the rotation.
  Ptr<Vector3D> v = Vector3D::create(1, 0, 0);
  v->transformBy(m);
  expectVector(v, 0, 1, 0);

  // invert works in place, so it is done on a copy and m stays as it was.
  Ptr<Matrix3D> inverse = m->copy();
  ASSERT_TRUE(inverse->invert());
  // p is still at (1, 3, 3) from the step above, so the inverse has to bring it back to where it
  // started.
  p->transformBy(inverse);
  expectPoint(p, 1, 0, 0);
}

TEST(Matrices, TransformByAppliesTheGivenMatrixAfterThisOne) {
  Ptr<Matrix3D> turn = Matrix3D::create();
  turn->setToRotation(M_PI / 2, Vector3D::create(0, 0, 1), Point3D::create());
  Ptr<Matrix3D> shift = Matrix3D::create();
  shift->setWithCoordinateSystem(Point3D::create(5, 0, 0), Vector3D::create(1, 0, 0),
                                 Vector3D::create(0, 1, 0), Vector3D::create(0, 0, 1));
  Ptr<Matrix3D> both = turn->copy();
  // The order matters: turning first takes (1, 0, 0) to (0, 1, 0), and the shift then gives (5, 1,
  // 0). Shifting first would give (6, 0, 0) and end at (0, 6, 0).
  both->transformBy(shift);
  Ptr<Point3D> p = Point3D::create(1, 0, 0);
  p->transformBy(both);
  expectPoint(p, 5, 1, 0);
}

// Carrying one vector onto another leaves a twist about the target free. The probe is a second
// vector whose image pins that twist down.
struct RotateToCase {
  double from[3], to[3], axis[3];
  double probe[3], expected[3];
  friend void PrintTo(const RotateToCase& c, std::ostream* os) {
    *os << "from (" << c.from[0] << "," << c.from[1] << "," << c.from[2] << ") to (" << c.to[0] << ","
        << c.to[1] << "," << c.to[2] << ")";
  }
};

class RotateTo : public ::testing::TestWithParam<RotateToCase> {};

TEST_P(RotateTo, CarriesFromOntoTo) {
  const RotateToCase& c = GetParam();
  Ptr<Matrix3D> m = Matrix3D::create();
  ASSERT_TRUE(m->setToRotateTo(Vector3D::create(c.from[0], c.from[1], c.from[2]),
                               Vector3D::create(c.to[0], c.to[1], c.to[2]),
                               Vector3D::create(c.axis[0], c.axis[1], c.axis[2])));
  Ptr<Vector3D> from = Vector3D::create(c.from[0], c.from[1], c.from[2]);
  from->transformBy(m);
  expectVector(from, c.to[0], c.to[1], c.to[2]);
  Ptr<Vector3D> probe = Vector3D::create(c.probe[0], c.probe[1], c.probe[2]);
  probe->transformBy(m);
  expectVector(probe, c.expected[0], c.expected[1], c.expected[2]);
  // A reflection could carry the vector across as well, but its determinant would be -1.
  EXPECT_NEAR(m->determinant(), 1.0, kExact);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateTo,
                         ::testing::Values(
                             // Equal vectors: the identity.
                             RotateToCase{{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}},
                             // A quarter turn about z.
                             RotateToCase{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
                             // Opposite vectors: the half turn about the given axis, which keeps z.
                             RotateToCase{{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 1}, {-1, 0, 1}}));

// For a case that is not valid the centimetres are not looked at, and 0 only fills the field.
struct ExpressionCase {
  const char* expression;
  bool valid;
  double centimetres;
  friend void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << '"' << c.expression << '"'; }
};

class ValueExpressions : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ValueExpressions, GiveCentimetres) {
  const ExpressionCase& c = GetParam();
  Ptr<ValueInput> value = ValueInput::createByString(c.expression);
  // Compares whether a value was made at all with what the case expects. It must stop on a
  // mismatch, since the next step would read through an empty handle.
  ASSERT_EQ(static_cast<bool>(value), c.valid) << c.expression;
  if (c.valid) {
    EXPECT_NEAR(value->realValue(), c.centimetres, kExact) << c.expression;
  }
}

// The unit may follow with or without a space, and a bare number counts as centimetres. A unit
// without a number, an unknown unit and text left over after the number are refused. 1e-400 is
// refused too, and not rounded to zero, and 1e308 m fits a double until it is multiplied by 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueExpressions,
    ::testing::Values(ExpressionCase{"0.0 mm", true, 0.0}, ExpressionCase{"2.5 cm", true, 2.5},
                      ExpressionCase{"4 mm", true, 0.4}, ExpressionCase{"-1.5mm", true, -0.15},
                      ExpressionCase{"1 in", true, 2.54}, ExpressionCase{"3", true, 3.0},
                      ExpressionCase{"", false, 0}, ExpressionCase{"mm", false, 0},
                      ExpressionCase{"4 furlongs", false, 0}, ExpressionCase{"1; rm -rf", false, 0},
                      // Beyond a double, or infinite once in centimetres.
                      ExpressionCase{"1e400 mm", false, 0}, ExpressionCase{"1e-400", false, 0},
                      ExpressionCase{"1e308 m", false, 0}, ExpressionCase{"+2 mm", true, 0.2}));

TEST(ValueInputs, ByRealKeepsTheNumber) {
  // No unit and no conversion: the number is taken as centimetres, and negative values are
  // allowed.
  EXPECT_DOUBLE_EQ(ValueInput::createByReal(-0.25)->realValue(), -0.25);
}

TEST(Collections, KeepOrderAndAllowRepeats) {
  Ptr<adsk::core::ObjectCollection> collection = adsk::core::ObjectCollection::create();
  Ptr<Point3D> p = Point3D::create();
  EXPECT_TRUE(collection->add(p));
  // One collection can hold objects of different types.
  EXPECT_TRUE(collection->add(Vector3D::create()));
  EXPECT_TRUE(collection->add(p));
  // A null entry is refused and not stored, so the count stays at 3.
  EXPECT_FALSE(collection->add(nullptr));
  ASSERT_EQ(collection->count(), 3u);
  EXPECT_TRUE(collection->item(2) == p);
  // An index past the end gives an empty handle and does not throw.
  EXPECT_FALSE(collection->item(3));
  collection->clear();
  EXPECT_EQ(collection->count(), 0u);
}

}  // namespace
