// Offsets of closed curves toward a direction point, and copies of curves
// into a sketch: new curves in closed loops that share their points, of the
// kinds the originals are, bounding the expected regions.
#include <adsk/core/Matrix3D.h>

#include <algorithm>
#include <functional>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::core::Matrix3D;
using adsk::testing::FaultScope;

class OffsetCopyTest : public SketchTest {
 protected:
  // The areas of the profiles the curves bound on their own, ascending:
  // copied with their sketch coordinates into a sketch of their own.
  std::vector<double> areasBoundBy(const Ptr<Sketch>& sketch, const Ptr<ObjectCollection>& curves) {
    Ptr<Sketch> alone = sketchAtHeight(-50.0);
    EXPECT_TRUE(sketch->copy(curves, Matrix3D::create(), alone));
    std::vector<double> areas = profileAreas(alone);
    std::sort(areas.begin(), areas.end());
    return areas;
  }
};

// A "D": a 2 x 2 square whose right side is a half circle of radius 1.
void drawD(const Ptr<Sketch>& sketch) {
  Ptr<SketchLines> lines = sketch->sketchCurves()->sketchLines();
  Ptr<SketchLine> bottom = lines->addByTwoPoints(at(0, 0), at(2, 0));
  Ptr<SketchArc> arc =
      sketch->sketchCurves()->sketchArcs()->addByCenterStartSweep(at(2, 1), bottom->endSketchPoint(), kPi);
  Ptr<SketchLine> top = lines->addByTwoPoints(arc->endSketchPoint(), at(0, 2));
  lines->addByTwoPoints(top->endSketchPoint(), bottom->startSketchPoint());
}

struct OffsetCase {
  const char* name;
  std::function<void(const Ptr<Sketch>&)> draw;
  double directionX, directionY;
  double distance;
  std::map<std::string, int> kinds;
  std::vector<double> areas;  // of the profiles the new curves bound, ascending
};

TEST_F(OffsetCopyTest, OffsetsGrowOrShrinkTheRegion) {
  const double d = 0.25;
  const OffsetCase cases[] = {
      {"rectangle outward",
       [](auto s) { rectangle(s, 0, 0, 4, 2); },
       1000,
       1000,
       d,
       {{"SketchLine", 4}},
       {4.5 * 2.5}},
      {"rectangle inward",
       [](auto s) { rectangle(s, 0, 0, 4, 2); },
       1,
       1,
       d,
       {{"SketchLine", 4}},
       {3.5 * 1.5}},
      {"outline with an arc, outward",
       drawD,
       1000,
       1000,
       d,
       {{"SketchLine", 3}, {"SketchArc", 1}},
       {2.25 * 2.5 + kPi * 1.25 * 1.25 / 2}},
      {"outline with an arc, inward",
       drawD,
       1,
       1,
       d,
       {{"SketchLine", 3}, {"SketchArc", 1}},
       {1.75 * 1.5 + kPi * 0.75 * 0.75 / 2}},
      // Grown from a point in the hole (outside the region): the outline
      // moves out and the hole shrinks.
      {"outline with a hole, from inside the hole",
       [](auto s) {
         rectangle(s, 0, 0, 4, 3);
         s->sketchCurves()->sketchCircles()->addByCenterRadius(at(2, 1.5), 0.5);
       },
       2,
       1.5,
       d,
       {{"SketchLine", 4}, {"SketchCircle", 1}},
       {kPi * 0.25 * 0.25, 4.5 * 3.5 - kPi * 0.25 * 0.25}},
  };
  for (const OffsetCase& c : cases) {
    for (Ptr<Sketch> sketch : {sketchAtHeight(1.0), tiltedSketch()}) {
      SCOPED_TRACE(c.name);
      c.draw(sketch);
      Ptr<ObjectCollection> given = allCurves(sketch);
      Ptr<ObjectCollection> offset = sketch->offset(given, at(c.directionX, c.directionY), c.distance);
      ASSERT_TRUE(offset);
      EXPECT_EQ(kindsOf(offset), c.kinds);
      EXPECT_TRUE(loopsAreClosed(offset));
      // The given curves stay beside the new ones.
      EXPECT_EQ(sketch->sketchCurves()->count(), given->count() + offset->count());
      const std::vector<double> areas = areasBoundBy(sketch, offset);
      ASSERT_EQ(areas.size(), c.areas.size());
      for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-7);
    }
  }
}

TEST_F(OffsetCopyTest, OffsetRefusals) {
  Ptr<Sketch> sketch = sketchAtHeight();
  Ptr<SketchLine> open = sketch->sketchCurves()->sketchLines()->addByTwoPoints(at(0, 0), at(1, 0));
  Ptr<ObjectCollection> curves = allCurves(sketch);
  // Curves that close no chain bound nothing to offset.
  Ptr<ObjectCollection> none = sketch->offset(curves, at(5, 5), 0.1);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->count(), 0u);
  Ptr<Sketch> other = sketchAtHeight(2.0);
  rectangle(other, 0, 0, 1, 1);
  EXPECT_FALSE(sketch->offset(allCurves(other), at(5, 5), 0.1));
  EXPECT_FALSE(sketch->offset(curves, nullptr, 0.1));
  FaultScope fault("Sketch::offset");
  EXPECT_FALSE(other->offset(allCurves(other), at(5, 5), 0.1));
}

TEST_F(OffsetCopyTest, CopiesAreMovedAndKeepTheirKindsAndJoints) {
  Ptr<Sketch> sketch = sketchAtHeight();
  drawD(sketch);
  Ptr<Sketch> target = tiltedSketch();
  // A quarter turn about the origin, then 5 along x; and a mirror in x = 0.
  Ptr<Matrix3D> turn = Matrix3D::create();
  turn->setToRotation(kPi / 2, adsk::core::Vector3D::create(0, 0, 1), Point3D::create(0, 0, 0));
  turn->setCell(0, 3, 5.0);
  Ptr<Matrix3D> mirror = Matrix3D::create();
  mirror->setCell(0, 0, -1.0);
  for (const Ptr<Matrix3D>& transform : {turn, mirror}) {
    Ptr<ObjectCollection> copies = sketch->copy(allCurves(sketch), transform, target);
    ASSERT_TRUE(copies);
    EXPECT_EQ(kindsOf(copies), (std::map<std::string, int>{{"SketchLine", 3}, {"SketchArc", 1}}));
    EXPECT_TRUE(loopsAreClosed(copies));
    for (size_t i = 0; i < copies->count(); ++i)
      EXPECT_EQ(Ptr<SketchCurve>(copies->item(i))->parentSketch(), target);
  }
  // Each copy shares its four corners.
  EXPECT_EQ(target->sketchPoints()->count(), 8u);
  // The turned D: its bottom line now runs from (5, 0) to (5, 2).
  Ptr<SketchLine> bottom = target->sketchCurves()->sketchLines()->item(0);
  EXPECT_TRUE(bottom->startSketchPoint()->geometry()->isEqualToByTolerance(at(5, 0), 1e-12));
  EXPECT_TRUE(bottom->endSketchPoint()->geometry()->isEqualToByTolerance(at(5, 2), 1e-12));
  const std::vector<double> areas = profileAreas(target);
  ASSERT_EQ(areas.size(), 2u);
  for (double area : areas) EXPECT_NEAR(area, 4 + kPi / 2, 1e-9);
}

TEST_F(OffsetCopyTest, CopyRefusals) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 1, 1);
  Ptr<ObjectCollection> curves = allCurves(sketch);
  Ptr<Matrix3D> stretch = Matrix3D::create();
  stretch->setCell(0, 0, 2.0);
  Ptr<Matrix3D> tilt = Matrix3D::create();
  tilt->setToRotation(0.3, adsk::core::Vector3D::create(1, 0, 0), Point3D::create(0, 0, 0));
  EXPECT_FALSE(sketch->copy(curves, stretch));
  EXPECT_FALSE(sketch->copy(curves, tilt));
  EXPECT_FALSE(sketch->copy(curves, nullptr));
  Ptr<ObjectCollection> foreign = ObjectCollection::create();
  foreign->add(sketch);
  EXPECT_FALSE(sketch->copy(foreign, Matrix3D::create()));
  {
    FaultScope fault("Sketch::copy");
    EXPECT_FALSE(sketch->copy(curves, Matrix3D::create()));
  }
  EXPECT_EQ(sketch->sketchCurves()->count(), 4u);
  // Into the sketch itself by default.
  ASSERT_TRUE(sketch->copy(curves, Matrix3D::create()));
  EXPECT_EQ(sketch->sketchCurves()->count(), 8u);
}

}  // namespace
}  // namespace sketch_test
