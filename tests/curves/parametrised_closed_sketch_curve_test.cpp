// The closed curve walked by arc length: closure at every joint, the entries'
// ranges, evaluation in walking direction, and the lines and origin points
// that answer parameters and indices out of range.
#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"

#include <vector>

#include "curve_fixture.h"
#include "support/log_lines.h"

namespace {

using namespace test_support;
using util::_sketch_curves_utils::OrientedSketchCurve;
using util::_sketch_curves_utils::ParametrisedClosedSketchCurve;
using util::_sketch_curves_utils::SketchCurveChain;

// Tests compare the log line for line and in order, so these texts must match exactly what the
// class writes. One call can write both range errors: getPointAtParameter reports the failed index
// search first, then the failed local evaluation.
const LogLine kConstructorLine = info("In ParametrisedClosedSketchCurve::ParametrisedClosedSketchCurve");
const LogLine kIndexParamLine =
    error("ParametrisedClosedSketchCurve::getCurveIndex - param is out of range.");
const LogLine kLocalParamLine =
    error("ParametrisedClosedSketchCurve::getPointAtLocalParameter - param is out of range.");

// Each side is 1 long, so side i covers the arc lengths from i to i + 1 and expected points can be
// read off directly. Parameter 2.5, for example, is half way along the third side, from (1, 1) to
// (0, 1), which is (0.5, 1).
class ParametrisedCurve : public CurveTest {
 protected:
  // The unit square (0, 0) (1, 0) (1, 1) (0, 1), walked counter-clockwise;
  // the side from (1, 0) to (1, 1) is stored the other way round when asked.
  SketchCurveChain unitSquare(bool secondReversed = false) const {
    // In the reversed form the endpoints and the flag change together: the line is stored from (1,
    // 1) to (1, 0), and the flag turns it round again. Changing just one of them would open the
    // joints on both sides of it.
    return {{line(0, 0, 1, 0), false},
            secondReversed ? OrientedSketchCurve{line(1, 1, 1, 0), true}
                           : OrientedSketchCurve{line(1, 0, 1, 1), false},
            {line(1, 1, 0, 1), false},
            {line(0, 1, 0, 0), false}};
  }
};

TEST_F(ParametrisedCurve, UnitSquare) {
  const SketchCurveChain square = unitSquare();
  // The mark is set after the square is drawn, so the comparison below starts with the
  // constructor's own lines.
  const LogMark mark;
  const ParametrisedClosedSketchCurve curve(square);
  EXPECT_TRUE(curve.valid);
  EXPECT_EQ(curve.curve_count, 4u);
  ASSERT_EQ(curve.entries.size(), 4u);
  EXPECT_DOUBLE_EQ(curve.total_length, 4);
  for (size_t i = 0; i < 4; ++i) {
    // Entries adjoin without gaps: each start is the sum of the lengths before it, here simply i.
    EXPECT_DOUBLE_EQ(curve.entries[i].start, i);
    EXPECT_DOUBLE_EQ(curve.entries[i].end, i + 1.0);
    EXPECT_DOUBLE_EQ(curve.entries[i].length, 1);
    EXPECT_EQ(curve.entries[i].curve, square[i].curve);
  }
  // This comparison is exact, unlike the ones above. If the last end were a rounding error below
  // the total, a parameter between the two would be within the total and yet belong to no entry.
  EXPECT_EQ(curve.entries.back().end, curve.total_length);
  // Every joint is logged before it is tested, the closing one first.
  EXPECT_EQ(mark.linesSince(),
            (std::vector<LogLine>{
                kConstructorLine, info("p_start: 0.000000,0.000000,0.000000)"),
                info("p_end: 0.000000,0.000000,0.000000)"), info("p_start: 1.000000,0.000000,0.000000)"),
                info("p_end: 1.000000,0.000000,0.000000)"), info("p_start: 1.000000,1.000000,0.000000)"),
                info("p_end: 1.000000,1.000000,0.000000)"), info("p_start: 0.000000,1.000000,0.000000)"),
                info("p_end: 0.000000,1.000000,0.000000)")}));

  const LogMark evaluation;
  EXPECT_TRUE(near(curve.getPointAtParameter(0), 0, 0));
  EXPECT_TRUE(near(curve.getPointAtParameter(2.5), 0.5, 1));
  EXPECT_TRUE(near(curve.getPointAtParameter(3.75), 0, 0.25));
  // A joint belongs to the entry that starts there: 1 is the end of entry 0 and the start of entry
  // 1, and the answer is 1.
  EXPECT_EQ(curve.getCurveIndex(1), 1);
  EXPECT_EQ(curve.getCurveIndex(3.999), 3);
  EXPECT_TRUE(evaluation.linesSince().empty());
}

TEST_F(ParametrisedCurve, ReversedEntryIsWalkedFromItsEnd) {
  const SketchCurveChain square = unitSquare(/*secondReversed=*/true);
  const ParametrisedClosedSketchCurve curve(square);
  ASSERT_TRUE(curve.valid);
  EXPECT_TRUE(curve.entries[1].reversed);
  const Ptr<adsk::fusion::SketchLine> stored = square[1].curve;
  EXPECT_TRUE(samePoint(curve.getPointAtNormLocalParameter(1, 0), stored->endSketchPoint()->geometry()));
  EXPECT_TRUE(near(curve.getPointAtNormLocalParameter(1, 0), 1, 0));
  // A quarter along the walked side is three quarters along the stored line from (1, 1) to (1, 0),
  // so y is 1 - 0.75 = 0.25. Ignoring the flag would give 0.75.
  EXPECT_TRUE(near(curve.getPointAtParameter(1.25), 1, 0.25));
}

TEST_F(ParametrisedCurve, GapAtTheClosingJointIsNotClosed) {
  SketchCurveChain square = unitSquare();
  // The last side now stops 0.001 short of the start point, 200 times the gap of 5e-6 that still
  // passes as closed further down.
  square.back() = {line(0, 1, 0, 0.001), false};
  const LogMark mark;
  const ParametrisedClosedSketchCurve curve(square);
  EXPECT_FALSE(curve.valid);
  EXPECT_TRUE(curve.entries.empty());
  // The count is that of the chain handed in, even when no entry was made, so it is no bound for
  // indexing entries on an invalid curve.
  EXPECT_EQ(curve.curve_count, 4u);
  EXPECT_EQ(mark.linesSince(),
            (std::vector<LogLine>{kConstructorLine, info("p_start: 0.000000,0.000000,0.000000)"),
                                  info("p_end: 0.000000,0.001000,0.000000)"),
                                  error("ParametrisedClosedSketchCurve is not closed.")}));
}

TEST_F(ParametrisedCurve, OpenInnerJointKeepsTheEntriesBeforeIt) {
  SketchCurveChain square = unitSquare();
  // The third side starts at (1, 1.001) while the second ends at (1, 1). The closing joint and the
  // first inner joint hold, so entries 0 and 1 are already stored when the walk stops, with a
  // total length of 2.
  square[2] = {line(1, 1.001, 0, 1), false};
  const ParametrisedClosedSketchCurve curve(square);
  EXPECT_FALSE(curve.valid);
  EXPECT_EQ(curve.entries.size(), 2u);
  EXPECT_DOUBLE_EQ(curve.total_length, 2);
  // Index tests are against the entries present.
  const LogMark mark;
  // Index 2 names a side of the chain of four, but no entry was stored for it, so the answer is
  // the origin and an error line.
  EXPECT_TRUE(near(curve.getPointAtNormLocalParameter(2, 0.5), 0, 0));
  EXPECT_EQ(mark.linesSince(),
            std::vector<LogLine>{
                error("ParametrisedClosedSketchCurve::getPointAtNormLocalParameter - cvi is out of range.")});
}

TEST_F(ParametrisedCurve, GapWithinTheJointToleranceCounts) {
  SketchCurveChain square = unitSquare();
  square[1] = {line(1, 5e-6, 1, 1), false};
  const ParametrisedClosedSketchCurve curve(square);
  EXPECT_TRUE(curve.valid);
  EXPECT_EQ(curve.entries.size(), 4u);
}

TEST_F(ParametrisedCurve, SingleCircle) {
  const ParametrisedClosedSketchCurve curve(SketchCurveChain{{circle(1, 1, 0.5), false}});
  EXPECT_TRUE(curve.valid);
  ASSERT_EQ(curve.entries.size(), 1u);
  // The circumference is 2 * pi * 0.5 = pi, which makes pi / 2 the same place as the normalised
  // local parameter 0.5.
  EXPECT_NEAR(curve.total_length, kPi, 1e-9);
  EXPECT_TRUE(samePoint(curve.getPointAtParameter(kPi / 2), curve.getPointAtNormLocalParameter(0, 0.5)));
}

TEST_F(ParametrisedCurve, EmptyChain) {
  const LogMark mark;
  const ParametrisedClosedSketchCurve curve{SketchCurveChain{}};
  EXPECT_FALSE(curve.valid);
  EXPECT_EQ(curve.curve_count, 0u);
  EXPECT_TRUE(curve.entries.empty());
  EXPECT_EQ(mark.linesSince(),
            (std::vector<LogLine>{kConstructorLine, error("ParametrisedClosedSketchCurve is empty.")}));
}

TEST_F(ParametrisedCurve, CurveWithoutPointsThrows) {
  // An open joint or an empty chain leaves an object with valid false, but a curve whose end
  // points cannot be had makes the constructor itself throw.
  EXPECT_THROW(
      ParametrisedClosedSketchCurve(SketchCurveChain{{line(0, 0, 1, 0), false}, {new ForeignCurve, false}}),
      std::exception);
}

struct OutOfRangeCase {
  const char* name;
  double t;
  friend void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }
};

// CurveTest is already a test fixture, so the parameter comes in through WithParamInterface;
// deriving from TestWithParam as well would bring in a second testing::Test base.
class ParameterOutOfRange : public ParametrisedCurve, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(ParameterOutOfRange, AnswersTheOriginWithTwoLines) {
  const ParametrisedClosedSketchCurve curve(unitSquare());
  const double t = GetParam().t;
  const LogMark mark;
  // The origin is also the first corner of the square, so the point alone cannot tell a failed
  // call from a good one at parameter 0. The log lines checked below make the difference.
  EXPECT_TRUE(near(curve.getPointAtParameter(t), 0, 0));
  EXPECT_EQ(curve.getCurveIndex(t), -1);
  EXPECT_EQ(mark.linesSince(), (std::vector<LogLine>{kIndexParamLine, kLocalParamLine, kIndexParamLine}));
}

// The total length, 4, counts as out of range although it would be the start point again: valid
// parameters run from 0 up to but not including the total.
INSTANTIATE_TEST_SUITE_P(Ends, ParameterOutOfRange,
                         ::testing::Values(OutOfRangeCase{"TotalLength", 4}, OutOfRangeCase{"Negative", -0.5},
                                           OutOfRangeCase{"Beyond", 7}),
                         [](const ::testing::TestParamInfo<OutOfRangeCase>& param) {
                           return param.param.name;
                         });

TEST_F(ParametrisedCurve, IndexOutOfRange) {
  const ParametrisedClosedSketchCurve curve(unitSquare());
  const LogMark mark;
  // With four entries the count is 4, the first index past the last one.
  EXPECT_TRUE(near(curve.getPointAtNormLocalParameter(curve.curve_count, 0.5), 0, 0));
  EXPECT_TRUE(near(curve.getPointAtLocalParameter(curve.curve_count, 0.5), 0, 0));
  // A parameter out of range is reported before the index.
  EXPECT_TRUE(near(curve.getPointAtLocalParameter(curve.curve_count, 5), 0, 0));
  EXPECT_EQ(mark.linesSince(),
            (std::vector<LogLine>{
                error("ParametrisedClosedSketchCurve::getPointAtNormLocalParameter - cvi is out of range."),
                error("ParametrisedClosedSketchCurve::getPointAtLocalParameter - cvi is out of range."),
                kLocalParamLine}));
}

TEST_F(ParametrisedCurve, ParameterOfAnotherEntryExtendsThatCurve) {
  const ParametrisedClosedSketchCurve curve(unitSquare());
  const LogMark mark;
  // The range check is against the whole length, 4, so 2.5 passes although entry 0 is only 1 long.
  // The fraction becomes 2.5, and the line from (0, 0) to (1, 0) is extended to (2.5, 0); the
  // error line comes from the single-curve evaluation underneath.
  EXPECT_TRUE(near(curve.getPointAtLocalParameter(0, 2.5), 2.5, 0));
  EXPECT_EQ(mark.linesSince(), std::vector<LogLine>{error("getPointAtParameter: Invalid parameter value.")});
}

}  // namespace
