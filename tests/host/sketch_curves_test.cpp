// Sketch curves and points: each kind made by its adder, its geometry and
// evaluator in sketch coordinates, the sketch points that connected curves
// share, and the refusals.
#include <adsk/testing/Sketches.h>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::core::Curve3D;
using adsk::testing::FaultScope;

class SketchCurvesTest : public SketchTest {};

// What one kind of curve must report. A length that is not positive means the length is not
// checked, and hasEnds is false for curves that close on themselves.
struct KindCase {
  const char* kind;
  const char* geometryType;
  double length;
  bool hasEnds;
};

TEST_F(SketchCurvesTest, EachKindHasItsGeometryLengthAndEnds) {
  // On a tilted plane sketch and model coordinates differ, so geometry wrongly given in model
  // space would show up in the z checks below.
  Ptr<Sketch> sketch = tiltedSketch();
  Ptr<SketchCurves> curves = sketch->sketchCurves();
  Ptr<ObjectCollection> fit = ObjectCollection::create();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}}) fit->add(at(x, y));
  Ptr<ObjectCollection> polygon = ObjectCollection::create();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 2.0}, {3.0, 2.0}, {4.0, 0.0}}) polygon->add(at(x, y));
  // A straight cubic B-spline from 0 to 3 along x.
  Ptr<adsk::core::NurbsCurve3D> nurbs = adsk::core::NurbsCurve3D::createNonRational(
      {at(0, 0), at(1, 0), at(2, 0), at(3, 0)}, 3, {0, 0, 0, 0, 1, 1, 1, 1}, false);
  ASSERT_TRUE(nurbs);

  // The braces run the adders from left to right, so index i here is also the curve's index in the
  // sketch. The lengths follow from the shapes: sides 3 and 4 give 5, a quarter turn at radius 2
  // gives pi, and the elliptical arc is half of the ellipse with semi-axes 2 and 1. A rho of 0.5
  // makes the conic a parabola, of length sqrt(2) + asinh(1) = 2.2956.
  const std::vector<std::pair<Ptr<SketchCurve>, KindCase>> made = {
      {curves->sketchLines()->addByTwoPoints(at(0, 0), at(3, 4)),
       {"SketchLine", "adsk::core::Line3D", 5.0, true}},
      {curves->sketchArcs()->addByCenterStartSweep(at(0, 0), at(2, 0), kPi / 2),
       {"SketchArc", "adsk::core::Arc3D", kPi, true}},
      {curves->sketchCircles()->addByCenterRadius(at(1, 1), 0.5),
       {"SketchCircle", "adsk::core::Circle3D", kPi, false}},
      {curves->sketchEllipses()->add(at(0, 0), at(2, 0), Point3D::create(0, 1, 0)),
       {"SketchEllipse", "adsk::core::Ellipse3D", 9.688448220547675, false}},
      {adsk::testing::addEllipticalArc(sketch, at(0, 0), 0.0, 2.0, 1.0, 0.0, kPi),
       {"SketchEllipticalArc", "adsk::core::EllipticalArc3D", 9.688448220547675 / 2, true}},
      {curves->sketchConicCurves()->add(at(0, 0), at(2, 0), at(1, 1), 0.5),
       {"SketchConicCurve", "adsk::core::NurbsCurve3D", 2.295587149392638, true}},
      {curves->sketchFittedSplines()->add(fit), {"SketchFittedSpline", "adsk::core::NurbsCurve3D", -1, true}},
      {curves->sketchFixedSplines()->addByNurbsCurve(nurbs),
       {"SketchFixedSpline", "adsk::core::NurbsCurve3D", 3.0, true}},
      {curves->sketchControlPointSplines()->add(polygon, SplineDegreeThree),
       {"SketchControlPointSpline", "adsk::core::NurbsCurve3D", -1, true}},
  };
  // Equal counts show that every adder made one curve and that none left helper curves in the
  // sketch.
  ASSERT_EQ(curves->count(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    const auto& [curve, expected] = made[i];
    ASSERT_TRUE(curve) << expected.kind;
    EXPECT_EQ(std::string(curve->objectType()), std::string("adsk::fusion::") + expected.kind);
    EXPECT_EQ(curves->item(i), curve) << expected.kind;
    EXPECT_EQ(curve->parentSketch(), sketch);
    Ptr<Curve3D> geometry = curve->geometry();
    EXPECT_STREQ(geometry->objectType(), expected.geometryType);
    if (expected.length > 0) {
      EXPECT_NEAR(curve->length(), expected.length, 1e-9) << expected.kind;
    }
    // Sketch coordinates: everything on z = 0, whatever the plane.
    double from = 0, to = 0;
    ASSERT_TRUE(geometry->evaluator()->getParameterExtents(from, to));
    EXPECT_LT(from, to);
    // Both ends and the middle are evaluated, so a curve that leaves the plane between its ends is
    // noticed as well.
    for (double t : {from, (from + to) / 2, to}) {
      Ptr<Point3D> p;
      ASSERT_TRUE(geometry->evaluator()->getPointAtParameter(t, p));
      EXPECT_NEAR(p->z(), 0.0, 1e-12) << expected.kind;
    }
    auto [start, end] = endsOf(curve);
    // Full circles and ellipses have no sketch points at their ends, so the helper gives null for
    // them.
    EXPECT_EQ(static_cast<bool>(start), expected.hasEnds) << expected.kind;
  }
  // Each kind's collection lists its own curves only.
  EXPECT_EQ(curves->sketchLines()->count(), 1u);
  EXPECT_EQ(curves->sketchArcs()->item(0), made[1].first);
  EXPECT_EQ(curves->sketchEllipticalArcs()->count(), 1u);
  // There is one fixed spline, so index 1 is past the end; the collection answers with null.
  EXPECT_EQ(curves->sketchFixedSplines()->item(1), nullptr);
}

TEST_F(SketchCurvesTest, CurvesEndAtTheirPointsAndArcsTurnCounterClockwise) {
  Ptr<Sketch> sketch = sketchAtHeight(2.0);
  Ptr<SketchCurves> curves = sketch->sketchCurves();
  // Given clockwise (start above, end below, through the right), the arc is
  // kept counter-clockwise: it starts at the given end.
  Ptr<SketchArc> arc = curves->sketchArcs()->addByThreePoints(at(0, 1), Point3D::create(1, 0, 0), at(0, -1));
  ASSERT_TRUE(arc);
  EXPECT_TRUE(arc->startSketchPoint()->geometry()->isEqualTo(at(0, -1)));
  EXPECT_TRUE(arc->endSketchPoint()->geometry()->isEqualTo(at(0, 1)));
  Ptr<adsk::core::Arc3D> circleArc = arc->geometry();
  // The normal along +z together with a positive span of pi fixes the sense of turning; the end
  // points alone would also fit the other half of the circle.
  EXPECT_NEAR(circleArc->normal()->z(), 1.0, 1e-12);
  EXPECT_NEAR(circleArc->radius(), 1.0, 1e-12);
  EXPECT_NEAR(circleArc->endAngle() - circleArc->startAngle(), kPi, 1e-12);
  // A negative sweep likewise: from the far end back to the given start.
  Ptr<SketchArc> swept = curves->sketchArcs()->addByCenterStartSweep(at(0, 0), at(1, 0), -kPi / 2);
  // This end is computed by turning (1, 0) through -90 degrees, which leaves rounding errors,
  // hence the explicit tolerance. The other end is the point that was given.
  EXPECT_TRUE(swept->startSketchPoint()->geometry()->isEqualToByTolerance(at(0, -1), 1e-12));
  EXPECT_TRUE(swept->endSketchPoint()->geometry()->isEqualTo(at(1, 0)));
  // A point in model space is the sketch point moved into the sketch's place.
  Ptr<Point3D> world = swept->endSketchPoint()->worldGeometry();
  // The point has z = 0 in the sketch, and the sketch lies at height 2.
  EXPECT_NEAR(world->z(), 2.0, 1e-12);
}

TEST_F(SketchCurvesTest, ConnectedCurvesShareTheirSketchPoints) {
  Ptr<Sketch> sketch = sketchAtHeight();
  Ptr<SketchLines> lines = sketch->sketchCurves()->sketchLines();
  // A rectangle from one side (0,0)-(0,2) and a third point off the
  // perpendicular: only its distance across counts.
  Ptr<SketchLineList> sides = lines->addThreePointRectangle(at(0, 0), at(0, 2), Point3D::create(3, -5, 0));
  ASSERT_TRUE(sides);
  ASSERT_EQ(sides->count(), 4u);
  Ptr<ObjectCollection> loop = ObjectCollection::create();
  for (size_t i = 0; i < 4; ++i) {
    loop->add(sides->item(i));
    // Compares the objects and not their positions: neighbouring sides hold the very same point.
    // The remainder takes side 3 back to side 0, which closes the loop.
    EXPECT_EQ(sides->item(i)->endSketchPoint(), sides->item((i + 1) % 4)->startSketchPoint());
    EXPECT_NEAR(sides->item(i)->length(), i % 2 == 0 ? 2.0 : 3.0, 1e-12);
  }
  EXPECT_TRUE(loopsAreClosed(loop));
  // Four shared corners, not eight ends, and the third point given to the adder is not kept as a
  // sketch point.
  EXPECT_EQ(sketch->sketchPoints()->count(), 4u);
  // A line from a sketch point shares it; one from a Point3D gets its own.
  Ptr<SketchPoint> corner = sides->item(2)->startSketchPoint();
  Ptr<SketchLine> spoke = lines->addByTwoPoints(corner, at(5, 5));
  EXPECT_EQ(spoke->startSketchPoint(), corner);
  // Passing only the corner's coordinates does not connect the line: it gets a second point at the
  // same place, equal in position but a different object.
  Ptr<SketchLine> loose = lines->addByTwoPoints(corner->geometry(), at(5, 6));
  EXPECT_NE(loose->startSketchPoint(), corner);
  EXPECT_TRUE(loose->startSketchPoint()->geometry()->isEqualTo(corner->geometry()));
  // A closed fitted spline starts and ends at one point.
  Ptr<ObjectCollection> ring = ObjectCollection::create();
  // Repeating the first fit point as the last is what makes the spline closed.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}, {0.0, 0.0}})
    ring->add(at(x, y));
  Ptr<SketchFittedSpline> closed = sketch->sketchCurves()->sketchFittedSplines()->add(ring);
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->startSketchPoint(), closed->endSketchPoint());
}

TEST_F(SketchCurvesTest, RefusesCurvesThatDoNotExist) {
  Ptr<Sketch> sketch = sketchAtHeight();
  Ptr<Sketch> other = sketchAtHeight(5.0);
  Ptr<SketchCurves> curves = sketch->sketchCurves();
  // Lives in the other sketch, so it lends a foreign point without adding to the counts checked at
  // the end.
  Ptr<SketchLine> foreign = other->sketchCurves()->sketchLines()->addByTwoPoints(at(0, 0), at(1, 0));
  Ptr<ObjectCollection> onePoint = ObjectCollection::create();
  onePoint->add(at(0, 0));
  Ptr<ObjectCollection> twoPoints = ObjectCollection::create();
  twoPoints->add(at(0, 0));
  twoPoints->add(at(1, 0));
  // All these adders run while the table is built, before any result is checked. The ellipse has a
  // semi-axis of 1 and so cannot pass through a point at x = 2; a conic's middle weight, rho / (1
  // - rho), has no finite value at rho = 1; and a curve of degree three needs four control points
  // where two are given.
  const std::vector<std::pair<const char*, Ptr<SketchCurve>>> refused = {
      {"zero-length line", curves->sketchLines()->addByTwoPoints(at(1, 1), at(1, 1))},
      {"point off the plane", curves->sketchLines()->addByTwoPoints(at(0, 0), Point3D::create(1, 0, 0.1))},
      {"point of another sketch",
       curves->sketchLines()->addByTwoPoints(foreign->startSketchPoint(), at(2, 2))},
      {"collinear arc", curves->sketchArcs()->addByThreePoints(at(0, 0), at(1, 0), at(2, 0))},
      {"full-turn sweep", curves->sketchArcs()->addByCenterStartSweep(at(0, 0), at(1, 0), 2 * kPi)},
      {"zero radius", curves->sketchCircles()->addByCenterRadius(at(0, 0), 0.0)},
      {"ellipse point beyond the axis", curves->sketchEllipses()->add(at(0, 0), at(1, 0), at(2, 0.5))},
      {"rho of 1", curves->sketchConicCurves()->add(at(0, 0), at(2, 0), at(1, 1), 1.0)},
      {"one fit point", curves->sketchFittedSplines()->add(onePoint)},
      {"degree above the points", curves->sketchControlPointSplines()->add(twoPoints, SplineDegreeThree)},
  };
  for (const auto& [what, curve] : refused) EXPECT_FALSE(curve) << what;
  // The third point lies on the line of the first side, so the rectangle would have no width.
  EXPECT_FALSE(curves->sketchLines()->addThreePointRectangle(at(0, 0), at(1, 0), Point3D::create(2, 0, 0)));
  // Nothing refused left a curve or a stray point behind.
  EXPECT_EQ(curves->count(), 0u);
  EXPECT_EQ(sketch->sketchPoints()->count(), 0u);
}

TEST_F(SketchCurvesTest, InjectedFaultsRefuseEachAdderAndCollection) {
  Ptr<Sketch> sketch = sketchAtHeight();
  Ptr<SketchCurves> curves = sketch->sketchCurves();
  {
    FaultScope fault("SketchLines::addByTwoPoints");
    EXPECT_FALSE(curves->sketchLines()->addByTwoPoints(at(0, 0), at(1, 0)));
    // The fault was used up by the call before, so the same line is now accepted while the scope
    // is still open.
    EXPECT_TRUE(curves->sketchLines()->addByTwoPoints(at(0, 0), at(1, 0)));
  }
  {
    FaultScope fault("SketchLines::addThreePointRectangle");
    // The helper builds its rectangle through the faulted adder and passes the null result on.
    EXPECT_FALSE(rectangle(sketch, 0, 0, 1, 1));
  }
  {
    FaultScope fault("SketchCircles::addByCenterRadius");
    EXPECT_FALSE(curves->sketchCircles()->addByCenterRadius(at(0, 0), 1.0));
  }
  for (const char* collection : {"SketchCurves::sketchLines", "SketchCurves::sketchCircles"}) {
    FaultScope fault(collection);
    // The left side is asked first, and the right side only if that succeeds, so either fault
    // makes the whole expression false.
    EXPECT_FALSE(curves->sketchLines() && curves->sketchCircles()) << collection;
  }
  {
    FaultScope fault("Sketch::sketchCurves");
    EXPECT_FALSE(sketch->sketchCurves());
  }
}

TEST_F(SketchCurvesTest, DeletedCurvesAndSketchesLetTheirCurvesGo) {
  Ptr<Sketch> sketch = sketchAtHeight();
  // The sides are fetched through this list, which gives handles to the same lines the sketch
  // holds.
  Ptr<SketchLineList> sides = rectangle(sketch, 0, 0, 2, 1);
  Ptr<SketchLine> first = sides->item(0);
  ASSERT_EQ(sketch->profiles()->count(), 1u);
  Ptr<Profile> before = sketch->profiles()->item(0);
  ASSERT_TRUE(first->deleteMe());
  EXPECT_FALSE(first->isValid());
  // Deleting twice is refused, and a deleted curve hands out no geometry; both calls are still
  // allowed on the old handle.
  EXPECT_FALSE(first->deleteMe());
  EXPECT_FALSE(first->geometry());
  // Only the deleted side goes; the other three stay in the sketch.
  EXPECT_EQ(sketch->sketchCurves()->count(), 3u);
  // The open outline bounds nothing any more; the old profile is out of date.
  EXPECT_FALSE(before->isValid());
  EXPECT_EQ(sketch->profiles()->count(), 0u);
  Ptr<SketchLine> second = sides->item(1);
  // This line was never deleted itself: it goes with its sketch, and after that its handle is
  // invalid and its end point null.
  ASSERT_TRUE(sketch->deleteMe());
  EXPECT_FALSE(second->isValid());
  EXPECT_FALSE(second->startSketchPoint());
}

}  // namespace
}  // namespace sketch_test
