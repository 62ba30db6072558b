// Interlock prevention on real outline sketches in the jaw frame: what is
// copied, which jaw sides are closed off, and that the extruded bodies cover
// the valleys in which a jaw would hook the part.
#include "util/interlock_prevention.h"

#include <BRepClass3d_SolidClassifier.hxx>
#include <gp_Pnt.hxx>
#include <string>

#include "jaw_frame_fixture.h"
#include "support/refused_call.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::Answer;
using test_support::kFalse;
using test_support::kThrows;
using test_support::kTrue;
using test_support::LogMark;

class InterlockPrevention : public test_support::JawFrameSketchTest {
 public:
  bool run(Ptr<BRepBodies>& out, double jaw1Min = -3, double jaw1Max = -0.5, double jaw2Min = 0.5,
           double jaw2Max = 3) {
    const util::InterlockClosure closure{*orientation, Minv, M, jaw1Min, jaw2Min, jaw1Max, jaw2Max};
    return closure.create_interlock_prevention_bodies(outline, target, height, out);
  }
  // The summed volume of the bodies, and whether the jaw-frame point (x, y)
  // at half height lies inside one of them.
  double totalVolume(const Ptr<BRepBodies>& bodies) const {
    double volume = 0;
    for (size_t i = 0; i < bodies->count(); ++i) volume += volumeOf(bodies->item(i));
    return volume;
  }
  bool covers(const Ptr<BRepBodies>& bodies, Point p) const {
    Ptr<adsk::core::Point3D> model = outline->sketchToModelSpace(sk(p.first, p.second));
    Ptr<adsk::core::Vector3D> up = adsk::core::Vector3D::create(0, 0, 0.5 * height);
    model->translateBy(up);
    for (size_t i = 0; i < bodies->count(); ++i) {
      BRepClass3d_SolidClassifier inside(adsk::testing::shapeOf(bodies->item(i)),
                                         gp_Pnt(model->x(), model->y(), model->z()), 1e-7);
      if (inside.State() == TopAbs_IN) return true;
    }
    return false;
  }
  size_t walks(const LogMark& mark) const { return linesStartingWith(mark, "In modify_sketch: ").size(); }

  double height = 1.0;
};

// An I-shaped outline: a stem across the gap, a bar in each jaw. Each bar
// overhangs the stem, so both jaws would hook it.
const std::vector<std::pair<double, double>> kIShape = {{-1, -2},   {1, -2},     {1, -1.5},    {0.2, -1.5},
                                                        {0.2, 1.5}, {1, 1.5},    {1, 2},       {-1, 2},
                                                        {-1, 1.5},  {-0.2, 1.5}, {-0.2, -1.5}, {-1, -1.5}};

TEST_F(InterlockPrevention, ValleysOfBothJawsAreClosedDownToTheBoundaries) {
  // Either order of the jaws: the second jaw above or below the first.
  struct Case {
    const char* what;
    double jaw1Min, jaw1Max, jaw2Min, jaw2Max;
  } cases[] = {{"second jaw on +y", -3, -0.5, 0.5, 3}, {"second jaw on -y", 0.5, 3, -3, -0.5}};
  for (const Case& c : cases) {
    restart();
    polygon(outline, kIShape);
    LogMark mark;
    Ptr<BRepBodies> out;
    ASSERT_TRUE(run(out, c.jaw1Min, c.jaw1Max, c.jaw2Min, c.jaw2Max)) << c.what;
    EXPECT_EQ(walks(mark), 2u) << c.what;

    // The copy (12 lines), per jaw two valleys closed (one at its boundary
    // towards each crossing: 2 lines each) and one boundary line.
    EXPECT_EQ(target->sketchCurves()->count(), 12u + 2 * (4 + 1)) << c.what;
    for (const char* end : {"Valley ends at jaw boundary (low).", "Valley ends at jaw boundary (high)."}) {
      EXPECT_EQ(linesStartingWith(mark, end).size(), 2u) << c.what << ": " << end;
    }

    // The bodies are the I and its four valleys, filled from under each bar
    // to 0.01 cm short of the jaw face: 3.2 + 4 * 0.8 * 1.01 cm2.
    ASSERT_TRUE(out) << c.what;
    EXPECT_NEAR(totalVolume(out), (3.2 + 4 * 0.8 * 1.01) * height, 1e-6) << c.what;
    for (const Point& valley : {Point{0.6, 1.0}, Point{-0.6, 1.0}, Point{0.6, -1.0}, Point{-0.6, -1.0}}) {
      EXPECT_TRUE(covers(out, valley)) << c.what << ": " << valley.first << "," << valley.second;
    }
    // The gap beside the stem stays open.
    EXPECT_FALSE(covers(out, {0.6, 0.0})) << c.what;
  }
}

TEST_F(InterlockPrevention, TShapeReachingIntoOneJawClosesOnlyThatSide) {
  polygon(outline,
          {{-0.2, -0.3}, {0.2, -0.3}, {0.2, 1.5}, {1, 1.5}, {1, 2}, {-1, 2}, {-1, 1.5}, {-0.2, 1.5}});
  LogMark mark;
  Ptr<BRepBodies> out;
  ASSERT_TRUE(run(out));
  EXPECT_EQ(walks(mark), 1u);
  EXPECT_EQ(target->sketchCurves()->count(), 8u + 4 + 1);
  ASSERT_TRUE(out);
  // T: 0.4 * 1.8 + 2 * 0.5; valleys: 2 * 0.8 * 1.01.
  EXPECT_NEAR(totalVolume(out), (0.4 * 1.8 + 1.0 + 2 * 0.8 * 1.01) * height, 1e-6);
}

TEST_F(InterlockPrevention, OnlyTheOuterLoopIsCopiedAndExtruded) {
  struct Case {
    const char* what;
    void (*draw)(InterlockPrevention&);
    size_t copied;
    double area;
  } cases[] = {
      // Stays in the gap: neither side is walked, the copy is the body.
      {"outline in the gap", [](InterlockPrevention& t) { t.rectangle(t.outline, -1, -0.3, 1, 0.3); }, 4,
       1.2},
      // The hole plays no part: the body covers it.
      {"outline with a hole",
       [](InterlockPrevention& t) {
         t.rectangle(t.outline, -1, -0.3, 1, 0.3);
         ASSERT_TRUE(t.outline->sketchCurves()->sketchCircles()->addByCenterRadius(t.sk(0, 0), 0.1));
       },
       4, 1.2},
      // Of two islands only the one reaching farther towards +y.
      {"two islands",
       [](InterlockPrevention& t) {
         t.rectangle(t.outline, -3, -0.3, -2, 0.3);
         t.rectangle(t.outline, 1, -0.2, 2, 0.4);
       },
       4, 0.6},
  };
  for (const Case& c : cases) {
    restart();
    c.draw(*this);
    LogMark mark;
    Ptr<BRepBodies> out;
    ASSERT_TRUE(run(out)) << c.what;
    EXPECT_EQ(walks(mark), 0u) << c.what;
    EXPECT_EQ(target->sketchCurves()->count(), c.copied) << c.what;
    EXPECT_EQ(target->sketchCurves()->sketchCircles()->count(), 0u) << c.what;
    ASSERT_TRUE(out) << c.what;
    EXPECT_NEAR(totalVolume(out), c.area * height, 1e-6) << c.what;
  }
}

TEST_F(InterlockPrevention, CensusCountsTheSectionsCurvesOverSevenLines) {
  rectangle(outline, -1, -0.3, 1, 0.3);
  arc(outline, {-1, 1}, {0, 1.5}, {1, 1});
  ASSERT_TRUE(outline->sketchCurves()->sketchCircles()->addByCenterRadius(sk(0, -2), 0.1));
  LogMark mark;
  Ptr<BRepBodies> out;
  run(out);
  const std::vector<test_support::LogLine> lines = mark.linesSince();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0].text, "In create_interlock_prevention_bodies:");
  EXPECT_EQ(lines[1].text, "Curves: 6");
  const char* rest[] = {" Lines: 4",       " Arcs: 1",          " EllipticalArcs: 0",
                        " ConicCurves: 0", " FittedSplines: 0", " FixedSplines: 0"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[2 + i].text, rest[i]);
}

TEST_F(InterlockPrevention, FailuresBeforeAndAfterTheCopy) {
  LogMark empty;
  Ptr<BRepBodies> out;
  EXPECT_FALSE(run(out));
  EXPECT_EQ(empty.linesSince().size(), 1u);

  polygon(outline, {{-1, 1}, {1, 1}, {1, 2}, {-1, 2}}, /*closed=*/false);
  LogMark open;
  EXPECT_FALSE(run(out));
  EXPECT_EQ(open.linesSince().back(), test_support::error("Error discretising outer silhouette."));
  EXPECT_EQ(target->sketchCurves()->count(), 3u);  // the copy stays
  EXPECT_FALSE(out);
}

// Every refusal of the host that the step meets, on the I that reaches into
// both jaws: what it answers, how many lines it logged, and the curves that
// stay in the target sketch (the copy of 12 lines and 2 * 5 closing lines
// once the sides were walked). The refusals that need no fault (no curves,
// an open outline) are tested above.
TEST_F(InterlockPrevention, FailureTable) {
  struct Row {
    const char* operation;
    int call;
    Answer answer;
    size_t loggedLines;
    size_t targetCurves;
  } rows[] = {
      {"none", 0, kTrue, 0, 22},
      {"Sketch::sketchCurves", 1, kFalse, 1, 0},
      {"Sketch::sketchCurves", 2, kFalse, 8, 0},
      {"SketchCurves::sketchLines", 1, kThrows, 1, 0},
      {"SketchCurves::sketchLines", 2, kFalse, 8, 0},
      {"Point3D::copy", 1, kThrows, 8, 0},
      {"ObjectCollection::create", 1, kThrows, 8, 0},
      {"ObjectCollection::create", 2, kFalse, 0, 22},
      {"Sketch::profiles", 1, kThrows, 0, 22},
      {"ExtrudeFeatures::add", 1, kFalse, 0, 22},
  };
  for (const Row& row : rows) {
    const std::string what = std::string(row.operation) + " #" + std::to_string(row.call);
    restart();
    polygon(outline, kIShape);
    LogMark mark;
    Ptr<BRepBodies> out;
    const Answer answer =
        test_support::answerWithCallRefused(row.operation, row.call, [&] { return run(out); });
    EXPECT_EQ(answer, row.answer) << what;
    // Lines logged before an early refusal; a late one logs the walks too.
    if (row.loggedLines > 0) EXPECT_EQ(mark.linesSince().size(), row.loggedLines) << what;
    if (row.loggedLines == 0) EXPECT_EQ(walks(mark), 2u) << what;
    EXPECT_EQ(target->sketchCurves()->count(), row.targetCurves) << what;
    EXPECT_EQ(out ? out->count() : 0u, row.answer == kTrue ? 1u : 0u) << what;
  }
}

TEST(JawSides, BoundaryLinesStandOffTheInnerFacesIntoTheGap) {
  struct Case {
    const char* what;
    double jaw1Min, jaw1Max, jaw2Min, jaw2Max;
    util::JawSide first, second;
  } cases[] = {
      {"second jaw on +y", -3, -0.5, 0.5, 3, {-0.49, +1.0, true}, {0.49, -1.0, false}},
      {"second jaw on -y", 0.5, 3, -3, -0.5, {0.49, -1.0, false}, {-0.49, +1.0, true}},
      {"equal minima", 0, 1, 0, 1, {-0.01, -1.0, false}, {1.01, -1.0, true}},
  };
  for (const Case& c : cases) {
    const util::JawSide first = util::first_jaw_side(c.jaw1Min, c.jaw1Max, c.jaw2Min, c.jaw2Max);
    const util::JawSide second = util::second_jaw_side(c.jaw1Min, c.jaw1Max, c.jaw2Min, c.jaw2Max);
    EXPECT_NEAR(first.boundary_y, c.first.boundary_y, 1e-12) << c.what;
    EXPECT_EQ(first.reverse_axis, c.first.reverse_axis) << c.what;
    EXPECT_EQ(first.deepest_is_lowest, c.first.deepest_is_lowest) << c.what;
    EXPECT_NEAR(second.boundary_y, c.second.boundary_y, 1e-12) << c.what;
    EXPECT_EQ(second.reverse_axis, c.second.reverse_axis) << c.what;
    EXPECT_EQ(second.deepest_is_lowest, c.second.deepest_is_lowest) << c.what;
  }
}

TEST(JawSides, WalkIsRoutedOverTheSeamWhenTheDeepestSampleLiesOutside) {
  struct Case {
    std::int32_t s, e, deepest, wantS, wantE;
  } cases[] = {{80, 20, 10, -20, 20}, {20, 80, 90, 20, -20}, {20, 80, 50, 20, 80}, {20, 80, 80, 20, 80}};
  for (const Case& c : cases) {
    std::int32_t s = c.s, e = c.e;
    util::route_walk_through(c.deepest, 100, s, e);
    EXPECT_EQ(s, c.wantS) << c.s << " " << c.e << " " << c.deepest;
    EXPECT_EQ(e, c.wantE) << c.s << " " << c.e << " " << c.deepest;
  }
}

}  // namespace
