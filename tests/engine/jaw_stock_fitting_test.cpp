// Fitting the jaw stock to a part: the proposed sizes to the millimetre, the
// height range in the log, and the refusals that leave the caller's record.
#include "util/jaw_stock_fitting.h"

#include <functional>

#include "support/host_fixture.h"
#include "support/log_lines.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::HostTest;
using test_support::info;
using test_support::LogMark;
using util::GripnestsOrientation;
using util::GripnestsParams;
using util::JawsParams;

// A record no fit proposes, to see that a refusal leaves it alone.
const JawsParams kUntouched{7, 7, 7, 7, 7, 7, 7};

void expectRecord(const JawsParams& actual, const JawsParams& expected, const std::string& what) {
  // Every field is a whole number of tenths and must come out exactly so.
  EXPECT_EQ(actual.length, expected.length) << what;
  EXPECT_EQ(actual.width, expected.width) << what;
  EXPECT_EQ(actual.height, expected.height) << what;
  EXPECT_EQ(actual.gap, expected.gap) << what;
  EXPECT_EQ(actual.x, expected.x) << what;
  EXPECT_EQ(actual.y, expected.y) << what;
  EXPECT_EQ(actual.z, expected.z) << what;
}

GripnestsParams options(double drill, double clearance) {
  GripnestsParams params;
  params.corner_relief_drill_size = drill;
  params.all_around_clearance = clearance;
  return params;
}

class JawStockFitting : public HostTest {};

TEST_F(JawStockFitting, ProposesTheStockToTheMillimetre) {
  // L along the opening direction, W along the third axis, H along the
  // spindle direction; the block's sides are placed so that each case's
  // L, W, H are 5, 3, 2 (1.5, 3, 2 for the short one).
  const JawsParams first{3.8, 2.4, 1.3, 1.0, 0, 0, 0.9};
  struct Case {
    const char* what;
    double dx, dy, dz;
    double spindle[3], opening[3];
    double drill, clearance;
    JawsParams expected;
  } cases[] = {
      {"margin raised to 0.4", 5, 3, 2, {0, 0, 1}, {1, 0, 0}, 0.4, 0, first},
      {"margin of exactly 0.4", 5, 3, 2, {0, 0, 1}, {1, 0, 0}, 0.8, 0, first},
      {"no margin at all", 5, 3, 2, {0, 0, 1}, {1, 0, 0}, 0, 0, first},
      {"opening along y", 3, 5, 2, {0, 0, 1}, {0, 1, 0}, 0.4, 0, first},
      {"spindle along -x", 2, 5, 3, {-1, 0, 0}, {0, -1, 0}, 0.4, 0, first},
      // 1.5 * 0.2 * 10 is 3.0000000000000004: the gap goes up to 0.4.
      {"rounding error lifts the gap",
       1.5,
       3,
       2,
       {0, 0, 1},
       {1, 0, 0},
       0.4,
       0,
       {3.8, 1.0, 1.3, 0.4, 0, 0, 0.9}},
      // m = sqrt(2) * 0.2 + 0.5, about 0.782843.
      {"clearance and a large drill",
       5,
       3,
       2,
       {0, 0, 1},
       {1, 0, 0},
       1.0,
       0.2,
       {4.6, 2.8, 1.3, 1.0, 0, 0, 0.9}},
  };
  for (const Case& c : cases) {
    Ptr<BRepBody> part = addBox(c.dx, c.dy, c.dz, 10, -20, 30);
    GripnestsOrientation orientation(faceFacing(part, c.spindle[0], c.spindle[1], c.spindle[2]),
                                     faceFacing(part, c.opening[0], c.opening[1], c.opening[2]));
    ASSERT_TRUE(orientation.valid) << c.what;
    JawsParams out = kUntouched;
    ASSERT_TRUE(util::compute_jaws_params(part, orientation, options(c.drill, c.clearance), out)) << c.what;
    expectRecord(out, c.expected, c.what);
    ASSERT_TRUE(part->deleteMe());
  }
}

TEST_F(JawStockFitting, LogsTheHeightRangeAlongTheSpindleLowestFirst) {
  Ptr<BRepBody> cube = addBox(1, 1, 1);
  GripnestsOrientation orientation(faceFacing(cube, 0, 0, 1), faceFacing(cube, 1, 0, 0));
  LogMark mark;
  JawsParams out;
  ASSERT_TRUE(util::compute_jaws_params(cube, orientation, GripnestsParams(), out));
  EXPECT_EQ(mark.linesSince(), std::vector{info(" min/max z - max: (0.000000, 1.000000) ")});
}

TEST_F(JawStockFitting, Refusals) {
  Ptr<BRepBody> part = addBox(5, 3, 2);
  GripnestsOrientation orientation(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
  enum Outcome { kFalse, kThrows };
  struct Case {
    const char* fault;
    Outcome outcome;
    bool logged;  // the height range reached the log before the refusal
  } cases[] = {
      {"BRepBody::edges", kFalse, false},
      {"BRepEdges::item", kFalse, false},
      {"MeasureManager::getOrientedBoundingBox", kFalse, true},
      {"BRepEdge::startVertex", kThrows, false},
      {"BRepEdge::endVertex", kThrows, false},
      {"BRepVertex::geometry", kThrows, false},
  };
  for (const Case& c : cases) {
    adsk::testing::FaultScope fault(c.fault);
    LogMark mark;
    JawsParams out = kUntouched;
    if (c.outcome == kFalse)
      EXPECT_FALSE(util::compute_jaws_params(part, orientation, GripnestsParams(), out)) << c.fault;
    else
      EXPECT_THROW(util::compute_jaws_params(part, orientation, GripnestsParams(), out), std::exception)
          << c.fault;
    expectRecord(out, kUntouched, c.fault);
    EXPECT_EQ(mark.linesSince().size(), c.logged ? 1u : 0u) << c.fault;
  }
}

}  // namespace
