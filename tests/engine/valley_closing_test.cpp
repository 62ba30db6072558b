// Valley closing on real outlines in the jaw frame: where a valley start's
// line ends (a single or the nearest of several outline crossings, or the
// jaw boundary on the low or the high side), the margin that drops a
// valley's own flank, and the lines the walk logs.
#include "util/valley_closing.h"

#include <string>
#include <vector>

#include "jaw_frame_fixture.h"
#include "support/refused_call.h"
#include "util/interlock_prevention.h"
#include "util/sketch_curves_utils/curve_chaining.h"
#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using namespace util::_sketch_curves_utils;
using test_support::info;
using test_support::LogMark;

class ValleyClosing : public test_support::JawFrameSketchTest {
 public:
  // Runs the interlock step, jaw 1 below the gap and jaw 2 above it, and
  // gives the walk's valley lines.
  std::vector<std::string> valleyLines() {
    const double jaw1Min = -3, jaw1Max = -0.5, jaw2Min = 0.5, jaw2Max = 3;
    const util::InterlockClosure closure{*orientation, Minv, M, jaw1Min, jaw2Min, jaw1Max, jaw2Max};
    LogMark mark;
    Ptr<BRepBodies> out;
    EXPECT_TRUE(closure.create_interlock_prevention_bodies(outline, target, 1.0, out));
    std::vector<std::string> lines;
    for (const test_support::LogLine& l : mark.linesSince()) {
      if (l.text.rfind("Valley ", 0) == 0) lines.push_back(l.text);
    }
    return lines;
  }
  std::string valleyStart(Point p) const {
    Ptr<adsk::core::Point3D> s = sk(p.first, p.second);
    return "Valley starts (" + std::to_string(s->y()) + "," + std::to_string(s->x()) + ")";
  }
  // Whether the target holds a line from a to b (jaw frame).
  bool hasLine(Point a, Point b) const {
    Ptr<SketchLines> lines = target->sketchCurves()->sketchLines();
    for (size_t i = 0; i < lines->count(); ++i) {
      const Point s = jaw(lines->item(i)->startSketchPoint()->geometry());
      const Point e = jaw(lines->item(i)->endSketchPoint()->geometry());
      if (near(s, a, 1e-4) && near(e, b, 1e-4)) return true;
    }
    return false;
  }
};

TEST_F(ValleyClosing, ValleyStartsAreClosedToTheOutlineOrToTheBoundary) {
  struct Case {
    const char* what;
    std::vector<Point> shape;
    std::vector<std::string> ends;  // the walk's lines after each "Valley starts"
    Point valleyStart, lineEnd;     // the first valley's start and where its line ends
  } cases[] = {
      // A notch under an overhanging lip: straight down onto the lower lip.
      {"single intersection",
       {{-1, 0}, {1.4, 0}, {1.4, 0.8}, {0, 0.8}, {0, 1.2}, {1, 1.2}, {1, 2}, {-1, 2}},
       {"Valley ends at single intersection."},
       {1, 1.2},
       {1, 0.8}},
      // The lower lip is a ledge in the jaw: its top and underside both cross
      // the valley line; the nearer one, its top, is taken. The ledge's
      // underside is a valley of its own that reaches the boundary beyond the
      // greatest-x crossing: the high case, which ends the walk.
      {"multiple intersections, then the high case",
       {{-1, 0},
        {-0.5, 0},
        {-0.5, 0.6},
        {1.4, 0.6},
        {1.4, 0.8},
        {0, 0.8},
        {0, 1.2},
        {1, 1.2},
        {1, 2},
        {-1, 2}},
       {"Valley ends at multiple intersections (2).", "Valley ends at jaw boundary (high)."},
       {1, 1.2},
       {1, 0.8}},
      // A notch of 0.015 cm: its floor lies within the 0.02 cm margin, so it
      // is the valley's own flank, and the line goes to the boundary.
      {"margin",
       {{-1, 0}, {1.4, 0}, {1.4, 1.2}, {0, 1.2}, {0, 1.215}, {1, 1.215}, {1, 2}, {-1, 2}},
       {"Valley ends at jaw boundary (high)."},
       {1, 1.215},
       {1, 0.49}},
      // A T: under the bar's left end the foot on the boundary lies on the
      // start crossing's side (low, the walk goes on), under its right end
      // on the other side (high).
      {"low then high",
       {{-0.2, -0.3}, {0.2, -0.3}, {0.2, 1.5}, {1, 1.5}, {1, 2}, {-1, 2}, {-1, 1.5}, {-0.2, 1.5}},
       {"Valley ends at jaw boundary (low).", "Valley ends at jaw boundary (high)."},
       {-1, 1.5},
       {-1, 0.49}},
  };
  for (const Case& c : cases) {
    restart();
    polygon(outline, c.shape);
    const std::vector<std::string> lines = valleyLines();
    ASSERT_EQ(lines.size(), 2 * c.ends.size()) << c.what;
    EXPECT_EQ(lines[0], valleyStart(c.valleyStart)) << c.what;
    for (size_t k = 0; k < c.ends.size(); ++k) EXPECT_EQ(lines[2 * k + 1], c.ends[k]) << c.what;
    EXPECT_TRUE(hasLine(c.valleyStart, c.lineEnd)) << c.what;
  }
}

TEST_F(ValleyClosing, WalkWithoutValleyLogsOnlyItsHeaderAndAddsNoLine) {
  rectangle(outline, -1, -2, 1, -1);
  std::vector<Ptr<SketchCurve>> curves;
  for (size_t i = 0; i < outline->sketchCurves()->count(); ++i)
    curves.push_back(outline->sketchCurves()->item(i));
  const std::vector<SketchCurveChain> chains = sortIntoClosedChains(curves);
  ASSERT_EQ(chains.size(), 1u);
  const ParametrisedClosedSketchCurve loop(chains[0]);
  ASSERT_TRUE(loop.valid);
  const DiscretisedParametrisedClosedSketchCurve samples(&loop, 0.01);
  const Ptr<SketchLines> lines = target->sketchCurves()->sketchLines();
  const util::ValleyClosure closure{samples, M, Minv, lines};

  // From 12 samples before the seam (up the rectangle's left side, read
  // through the wrap) along its bottom.
  const Ptr<adsk::core::Point3D> start = sk(-1, -1.5);
  const Ptr<adsk::core::Point3D> end = sk(0, -2);
  LogMark mark;
  closure.modify_sketch(1.0, -12, 85, -0.49, start, end, sk(-1, -1.5));
  const std::vector<test_support::LogLine> expected = {
      info("In modify_sketch: " + std::string(48, '=')),
      info("reverse_axis: 1.000000, jaw_start_idx: -12, jaw_end_idx: 85, step_fw: 1")};
  EXPECT_EQ(mark.linesSince(), expected);
  EXPECT_EQ(lines->count(), 0u);
}

// Every refusal of the host that the walk meets, on the T whose bar closes
// one valley at the boundary on the low side and one on the high side: an
// empty handle leaves the walk with std::exception, and the closing lines
// added before stay. The interlock step runs the walk; its own refusals are
// its table's.
TEST_F(ValleyClosing, FailureTable) {
  struct Row {
    const char* operation;
    int call;
    bool throws;
    size_t valleyLogLines;  // "Valley ..." lines logged
    size_t closingLines;    // lines in the target beyond the copy of the T
  } rows[] = {
      {"none", 0, false, 4, 4 + 1},
      {"Point3D::create", 1, true, 1, 0},
      {"Point3D::create", 2, true, 3, 2},
      // A closing line the host does not add is not noticed.
      {"SketchLines::addByTwoPoints", 1, false, 4, 4},
  };
  const std::vector<Point> tShape = {{-0.2, -0.3}, {0.2, -0.3}, {0.2, 1.5}, {1, 1.5},
                                     {1, 2},       {-1, 2},     {-1, 1.5},  {-0.2, 1.5}};
  for (const Row& row : rows) {
    const std::string what = std::string(row.operation) + " #" + std::to_string(row.call);
    restart();
    polygon(outline, tShape);
    const util::InterlockClosure closure{*orientation, Minv, M, -3, 0.5, -0.5, 3};
    LogMark mark;
    Ptr<BRepBodies> out;
    const bool threw = test_support::answerWithCallRefused(row.operation, row.call, [&] {
                         return closure.create_interlock_prevention_bodies(outline, target, 1.0, out);
                       }) == test_support::kThrows;
    EXPECT_EQ(threw, row.throws) << what;
    size_t valleyLogLines = 0;
    for (const test_support::LogLine& l : mark.linesSince())
      valleyLogLines += l.text.rfind("Valley ", 0) == 0;
    EXPECT_EQ(valleyLogLines, row.valleyLogLines) << what;
    EXPECT_EQ(target->sketchCurves()->count(), tShape.size() + row.closingLines) << what;
  }
}

}  // namespace
