// Profiles: the minimal closed regions that a sketch's curves bound, joined
// within the host's tolerance, in a fixed order, worked out afresh when the
// curves change.
#include <functional>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::testing::FaultScope;

// Each test draws curves through the base fixture's helpers and then reads the sketch's profiles
// back, comparing areas, centroids or object identity. The region cases are table driven, and
// every case runs on both a level and a tilted plane. The remaining tests cover ordering, the
// lifetime of a profile once its sketch changes, and failed calls.
class SketchProfilesTest : public SketchTest {};

struct ProfileCase {
  const char* name;
  std::function<void(const Ptr<Sketch>&)> draw;
  std::vector<double> areas;  // in profile order
  // Curves joined across a gap leave the region's area off by about the gap.
  double tolerance = 1e-9;
};

// Passes bare coordinates rather than sketch points, so neighbouring lines meet only by position,
// which lets a case leave a chosen gap. A failed assertion here returns from this helper only, not
// from the calling test.
void line(const Ptr<Sketch>& sketch, double x0, double y0, double x1, double y1) {
  ASSERT_TRUE(sketch->sketchCurves()->sketchLines()->addByTwoPoints(at(x0, y0), at(x1, y1)));
}

TEST_F(SketchProfilesTest, RegionsOfTypicalSketches) {
  const ProfileCase cases[] = {
      {"outline with an inner circle: the disc and the ring (same centroid, by area)",
       [](const Ptr<Sketch>& s) {
         rectangle(s, 0, 0, 4, 3);
         s->sketchCurves()->sketchCircles()->addByCenterRadius(at(2, 1.5), 1.0);
       },
       {kPi, 12.0 - kPi}},
      {"two overlapping rectangles",
       [](const Ptr<Sketch>& s) {
         rectangle(s, 0, 0, 2, 2);
         // The overlap is the unit square from (1, 1) to (2, 2), so each rectangle keeps 4 - 1 = 3
         // outside it.
         rectangle(s, 1, 1, 3, 3);
       },
       {3.0, 1.0, 3.0}},
      {"open outline and a dangling line bound nothing",
       [](const Ptr<Sketch>& s) {
         line(s, 0, 0, 2, 0);
         line(s, 2, 0, 2, 2);
         line(s, 2, 2, 0, 2);
         line(s, 3, 3, 4, 4);
       },
       {}},
      {"a line dangling inside a rectangle leaves it whole",
       [](const Ptr<Sketch>& s) {
         rectangle(s, 0, 0, 2, 2);
         line(s, 1, 1, 1.5, 1.5);
       },
       {4.0}},
      {"a T-junction ending 5e-7 short splits the rectangle",
       [](const Ptr<Sketch>& s) {
         rectangle(s, 0, 0, 4, 2);
         // The area error can reach about 5e-7 * 2 = 1e-6, too much for the default tolerance,
         // hence the wider one of this case.
         line(s, 2, 5e-7, 2, 2);
       },
       {4.0, 4.0},
       1e-5},
      {"collinear overlapping lines close a square",
       [](const Ptr<Sketch>& s) {
         line(s, 0, 0, 1.5, 0);
         // Neither bottom line spans the side alone; they share x from 1 to 1.5, and that stretch
         // must not upset the 2 x 2 region.
         line(s, 1, 0, 2, 0);
         line(s, 2, 0, 2, 2);
         line(s, 2, 2, 0, 2);
         line(s, 0, 2, 0, 0);
       },
       {4.0}},
      {"a corner open by 5e-7 is closed, one open by 1e-3 is not",
       [](const Ptr<Sketch>& s) {
         line(s, 0, 0, 1, 0);
         line(s, 1, 0, 1, 1);
         line(s, 1, 1, 0, 1);
         line(s, 0, 1, 0, 5e-7);
         // This second outline must yield no profile, so only the first square's area is expected.
         line(s, 5, 0, 6, 0);
         line(s, 6, 0, 6, 1);
         line(s, 6, 1, 5, 1);
         line(s, 5, 1, 5, 1e-3);
       },
       {1.0},
       1e-5},
  };
  for (const ProfileCase& c : cases) {
    // The list is built anew for each case, so every drawing starts on an empty sketch.
    for (Ptr<Sketch> sketch : {sketchAtHeight(1.0), tiltedSketch()}) {
      c.draw(sketch);
      const std::vector<double> areas = profileAreas(sketch);
      // Stops before the loop below could index past the shorter list.
      ASSERT_EQ(areas.size(), c.areas.size()) << c.name;
      for (size_t i = 0; i < areas.size(); ++i)
        EXPECT_NEAR(areas[i], c.areas[i], c.tolerance) << c.name << " #" << i;
    }
  }
}

TEST_F(SketchProfilesTest, OrderIsGeometricWhateverTheDrawingOrder) {
  Ptr<Sketch> forward = sketchAtHeight();
  Ptr<Sketch> backward = sketchAtHeight(3.0);
  // The second and fourth both have area 2, so area alone could not tell them apart; centroids
  // can.
  const double squares[][4] = {{0, 0, 1, 1}, {2, 0, 4, 1}, {0, 2, 3, 3}, {5, -1, 6, 1}};
  for (const auto& r : squares) rectangle(forward, r[0], r[1], r[2], r[3]);
  for (int i = 3; i >= 0; --i)
    rectangle(backward, squares[i][0], squares[i][1], squares[i][2], squares[i][3]);
  Ptr<Profiles> a = forward->profiles(), b = backward->profiles();
  ASSERT_EQ(a->count(), 4u);
  ASSERT_EQ(b->count(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    Ptr<Point3D> ca = a->item(i)->areaProperties()->centroid(), cb = b->item(i)->areaProperties()->centroid();
    EXPECT_NEAR(ca->x(), cb->x(), 1e-9);
    EXPECT_NEAR(ca->y(), cb->y(), 1e-9);
    // Centroids are in model space: the second sketch lies at z = 3.
    EXPECT_NEAR(cb->z(), 3.0, 1e-9);
  }
  EXPECT_EQ(a->item(4), nullptr);
}

TEST_F(SketchProfilesTest, WorkedOutAfreshWhenCurvesChange) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 2, 2);
  Ptr<Profile> square = sketch->profiles()->item(0);
  // Asked again without a change: the same profile.
  EXPECT_EQ(sketch->profiles()->item(0), square);
  EXPECT_EQ(square->parentSketch(), sketch);
  // The circle lies wholly inside the square and splits it into a disc and a ring. The profile
  // held from before is then invalid and yields no properties, rather than stale ones.
  sketch->sketchCurves()->sketchCircles()->addByCenterRadius(at(1, 1), 0.5);
  EXPECT_FALSE(square->isValid());
  EXPECT_FALSE(square->areaProperties());
  EXPECT_EQ(sketch->profiles()->count(), 2u);
}

TEST_F(SketchProfilesTest, InjectedFaults) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 2, 2);
  {
    FaultScope fault("Sketch::profiles");
    EXPECT_FALSE(sketch->profiles());
  }
  Ptr<Profiles> profiles = sketch->profiles();
  // This fault stays in scope to the end of the test, yet the second call succeeds: it fails one
  // call only.
  FaultScope fault("Profiles::item");
  EXPECT_FALSE(profiles->item(0));
  EXPECT_TRUE(profiles->item(0));
}

}  // namespace
}  // namespace sketch_test
