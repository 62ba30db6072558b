// Relief holes on real outline sketches in the jaw frame: which corners get
// a hole, what the holes sketch and the extruded bodies hold, and the lines
// the step logs.
#include "util/relief_holes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "jaw_frame_fixture.h"
#include "support/refused_call.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::Answer;
using test_support::error;
using test_support::kFalse;
using test_support::kThrows;
using test_support::kTrue;
using test_support::LogMark;

class ReliefHoles : public test_support::JawFrameSketchTest {
 public:
  // Runs the step with jaw 1 over y in [jaw1Min, jaw1Max] and jaw 2 over
  // [jaw2Min, jaw2Max] (jaw frame).
  bool run(Ptr<BRepBodies>& out, double jaw1Min = -3, double jaw1Max = -0.5, double jaw2Min = 0.5,
           double jaw2Max = 3) {
    const util::ReliefHolesClosure closure{params, *orientation, Minv, jaw1Min, jaw2Min, jaw1Max, jaw2Max};
    return closure.process_relief_holes(outline, target, height, out);
  }
  // The holes drawn, as jaw-frame centres.
  std::vector<Point> holeCentres() const {
    std::vector<Point> centres;
    Ptr<SketchCircles> circles = target->sketchCurves()->sketchCircles();
    for (size_t i = 0; i < circles->count(); ++i)
      centres.push_back(jaw(circles->item(i)->geometry()->center()));
    return centres;
  }
  bool hasHoleAt(Point p) const {
    for (const Point& c : holeCentres()) {
      if (near(c, p)) return true;
    }
    return false;
  }

  util::GripnestsParams params;
  double height = 1.0;
};

TEST_F(ReliefHoles, RectangleOutsideTheBandGetsFourHolesExtruded) {
  rectangle(outline, -1, 1, 1, 2);
  LogMark mark;
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));

  const std::vector<Point> corners = {{-1, 1}, {1, 1}, {1, 2}, {-1, 2}};
  ASSERT_EQ(holeCentres().size(), 4u);
  for (const Point& corner : corners) EXPECT_TRUE(hasHoleAt(corner)) << corner.first << "," << corner.second;
  Ptr<SketchCircles> circles = target->sketchCurves()->sketchCircles();
  for (size_t i = 0; i < circles->count(); ++i)
    EXPECT_NEAR(circles->item(i)->geometry()->radius(), 0.2, 1e-12);

  // One "p_prev (" line per corner; one "Relief hole (" line per hole, naming
  // the centre in sketch coordinates.
  EXPECT_EQ(linesStartingWith(mark, "p_prev (").size(), 4u);
  const std::vector<std::string> holeLines = linesStartingWith(mark, "Relief hole (");
  ASSERT_EQ(holeLines.size(), 4u);
  for (size_t i = 0; i < circles->count(); ++i) {
    Ptr<adsk::core::Point3D> c = circles->item(i)->geometry()->center();
    const std::string expected =
        "Relief hole (" + std::to_string(c->x()) + "," + std::to_string(c->y()) + ")";
    EXPECT_NE(std::find(holeLines.begin(), holeLines.end(), expected), holeLines.end()) << expected;
  }

  // Four separate drilled cylinders, height above the plane and 0.05 below.
  ASSERT_TRUE(out);
  ASSERT_EQ(out->count(), 4u);
  const double pi = std::acos(-1.0);
  for (size_t i = 0; i < out->count(); ++i) EXPECT_NEAR(volumeOf(out->item(i)), pi * 0.04 * 1.05, 1e-9);
}

TEST_F(ReliefHoles, LogLineOfACornerNamesTheThreePointsInSketchCoordinates) {
  polygon(outline, {{1, 1}, {2, 1}, {2, 2}});
  LogMark mark;
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));
  // First corner: where the first line begins, between the chords over the
  // last curve's end and the first curve's start.
  const auto loop = [&](Point a, Point b, double u) {
    return std::make_pair(a.first + (b.first - a.first) * u, a.second + (b.second - a.second) * u);
  };
  const auto text = [&](Point j) {
    Ptr<adsk::core::Point3D> p = sk(j.first, j.second);
    return std::to_string(p->x()) + "," + std::to_string(p->y());
  };
  const std::string expected = "p_prev (" + text(loop({2, 2}, {1, 1}, 0.999)) + ") p (" + text({1, 1}) +
                               ") p_next (" + text(loop({1, 1}, {2, 1}, 0.001)) + ")";
  const std::vector<std::string> lines = linesStartingWith(mark, "p_prev (");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], expected);
}

TEST_F(ReliefHoles, GapBandExcludesCornersWithTheJawsInEitherOrder) {
  // Band with d = 0.4: (-0.74, 0.74). Corners at y 0.7 are inside, at 1.0
  // outside; the jaws' order must not matter.
  struct Case {
    const char* what;
    double jaw1Min, jaw1Max, jaw2Min, jaw2Max;
  } cases[] = {{"second jaw above", -3, -0.5, 0.5, 3}, {"second jaw below", 0.5, 3, -3, -0.5}};
  for (const Case& c : cases) {
    restart();
    rectangle(outline, -1, 0.7, 1, 1.0);
    Ptr<BRepBodies> out;
    ASSERT_TRUE(run(out, c.jaw1Min, c.jaw1Max, c.jaw2Min, c.jaw2Max)) << c.what;
    ASSERT_EQ(holeCentres().size(), 2u) << c.what;
    EXPECT_TRUE(hasHoleAt({1, 1.0})) << c.what;
    EXPECT_TRUE(hasHoleAt({-1, 1.0})) << c.what;
  }
}

TEST_F(ReliefHoles, CornersInsideTheBandGetNoneAndNothingIsExtruded) {
  rectangle(outline, -1, -0.7, 1, 0.7);
  LogMark mark;
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));
  EXPECT_EQ(holeCentres().size(), 0u);
  EXPECT_FALSE(out);
  EXPECT_EQ(linesStartingWith(mark, "p_prev (").size(), 4u);
}

TEST_F(ReliefHoles, ClearanceWidensTheHoles) {
  params.all_around_clearance = 0.2;
  rectangle(outline, -1, 1, 1, 2);
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));
  Ptr<SketchCircles> circles = target->sketchCurves()->sketchCircles();
  ASSERT_EQ(circles->count(), 4u);
  EXPECT_NEAR(circles->item(0)->geometry()->radius(), std::sqrt(2.0) * 0.2, 1e-12);
}

TEST_F(ReliefHoles, OnlyTurnsBetweenOneAndAboutOneHundredSeventyNineDegreesAreSharp) {
  const double pi = std::acos(-1.0);
  const auto turned = [&](Point from, double degrees, double length) {
    return Point{from.first + length * std::cos(degrees * pi / 180),
                 from.second + length * std::sin(degrees * pi / 180)};
  };
  struct Case {
    const char* what;
    double turnDegrees;
    bool hole;
  } cases[] = {
      {"turn of 2 degrees", 2.0, true}, {"right angle", 90.0, true}, {"turn of 179.5 degrees", 179.5, false}};
  for (const Case& c : cases) {
    restart();
    // A triangle whose corner at (0, 1) turns by the given angle, far from the
    // gap; its other two corners close it.
    const Point a{-6, 1};
    const Point v{0, 1};
    const Point w = turned(v, c.turnDegrees, 3);
    const Point top{-3, 5};
    polygon(outline, {a, v, w, top});
    Ptr<BRepBodies> out;
    ASSERT_TRUE(run(out)) << c.what;
    EXPECT_EQ(hasHoleAt(v), c.hole) << c.what;
  }
}

TEST_F(ReliefHoles, SmoothOrTinyCornersGetNone) {
  struct Case {
    const char* what;
    void (*draw)(ReliefHoles&);
  } cases[] = {
      // A slot: lines running into tangent arcs.
      {"line into tangent arc",
       [](ReliefHoles& t) {
         t.line(t.outline, {-1, 1}, {1, 1});
         t.arc(t.outline, {1, 1}, {1.5, 1.5}, {1, 2});
         t.line(t.outline, {1, 2}, {-1, 2});
         t.arc(t.outline, {-1, 2}, {-1.5, 1.5}, {-1, 1});
       }},
      // Chords of 5e-5 cm: their product is below 1e-8.
      {"square of 0.05 cm sides", [](ReliefHoles& t) { t.rectangle(t.outline, 1, 1, 1.05, 1.05); }},
      // One closed curve: a chain of one curve whose junction is smooth.
      {"lone circle",
       [](ReliefHoles& t) {
         ASSERT_TRUE(t.outline->sketchCurves()->sketchCircles()->addByCenterRadius(t.sk(0, 2), 0.5));
       }},
  };
  for (const Case& c : cases) {
    restart();
    c.draw(*this);
    Ptr<BRepBodies> out;
    ASSERT_TRUE(run(out)) << c.what;
    EXPECT_EQ(holeCentres().size(), 0u) << c.what;
    EXPECT_FALSE(out) << c.what;
  }
}

TEST_F(ReliefHoles, OfTwoLoopsReachingEquallyFarTheFirstGetsTheHoles) {
  rectangle(outline, -3, 1, -1, 2);
  rectangle(outline, 1, 1, 3, 2);
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));
  ASSERT_EQ(holeCentres().size(), 4u);
  for (const Point& c : holeCentres()) EXPECT_LT(c.first, 0) << c.first << "," << c.second;
}

TEST_F(ReliefHoles, OpenOutlineIsAnErrorBeforeAnyHole) {
  polygon(outline, {{-1, 1}, {1, 1}, {1, 2}, {-1, 2}}, /*closed=*/false);
  LogMark mark;
  Ptr<BRepBodies> out;
  EXPECT_FALSE(run(out));
  const std::vector<test_support::LogLine> lines = mark.linesSince();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), error("Error parametrising outer silhouette."));
  EXPECT_EQ(holeCentres().size(), 0u);
}

TEST_F(ReliefHoles, SilhouetteWithoutCurvesFailsAfterTheFirstLine) {
  LogMark mark;
  Ptr<BRepBodies> out;
  EXPECT_FALSE(run(out));
  EXPECT_EQ(mark.linesSince(),
            std::vector<test_support::LogLine>{test_support::info("In process_relief_holes:")});
}

// Every refusal of the host that the step meets, on a rectangle whose four
// corners get holes: what it answers, the last line it logs, and what stays.
// Circles drawn before a refusal stay in the holes sketch. The refusals
// that need no fault (no curves, an open outline) have tests of their own.
TEST_F(ReliefHoles, FailureTable) {
  const test_support::LogLine lastHole = test_support::info("Relief hole (2.000000,1.000000)");
  const test_support::LogLine opening = test_support::info("In process_relief_holes:");
  struct Row {
    const char* operation;
    int call;
    Answer answer;
    test_support::LogLine lastLine;
    size_t circles;
    size_t bodies;
  } rows[] = {
      {"none", 0, kTrue, lastHole, 4, 4},
      {"Sketch::sketchCurves", 1, kFalse, opening, 0, 0},
      {"Sketch::sketchCurves", 2, kFalse, opening, 0, 0},
      {"Point3D::copy", 1, kThrows, opening, 0, 0},
      {"ObjectCollection::create", 1, kFalse, lastHole, 4, 0},
      {"Sketch::profiles", 1, kThrows, lastHole, 4, 0},
      {"ExtrudeFeatures::createInput", 1, kFalse, lastHole, 4, 0},
      {"ExtrudeFeatures::add", 1, kFalse, lastHole, 4, 0},
      {"SketchCurves::sketchCircles", 1, kFalse, opening, 0, 0},
      // A circle the host does not add is not noticed.
      {"SketchCircles::addByCenterRadius", 2, kTrue, lastHole, 3, 3},
  };
  for (const Row& row : rows) {
    const std::string what = std::string(row.operation) + " #" + std::to_string(row.call);
    restart();
    rectangle(outline, -1, 1, 1, 2);
    LogMark mark;
    Ptr<BRepBodies> out;
    const Answer answer =
        test_support::answerWithCallRefused(row.operation, row.call, [&] { return run(out); });
    EXPECT_EQ(answer, row.answer) << what;
    const std::vector<test_support::LogLine> lines = mark.linesSince();
    ASSERT_FALSE(lines.empty()) << what;
    EXPECT_EQ(lines.back(), row.lastLine) << what;
    EXPECT_EQ(holeCentres().size(), row.circles) << what;
    EXPECT_EQ(out ? out->count() : 0u, row.bodies) << what;
  }
}

}  // namespace
