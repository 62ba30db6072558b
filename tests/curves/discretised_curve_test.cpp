// Sampling a closed chain at a fixed step, the sign-change search over
// wrapped sample indices, and root refinement, including the pair of samples
// that closes the loop.
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "curve_fixture.h"
#include "support/log_lines.h"
#include "util/sketch_curves_utils/discretised_parametrised_closed_sketch_curve.h"

namespace {

using namespace test_support;
using util::_sketch_curves_utils::DiscretisationSample;
using util::_sketch_curves_utils::DiscretisedParametrisedClosedSketchCurve;
using util::_sketch_curves_utils::ParametrisedClosedSketchCurve;
using util::_sketch_curves_utils::SketchCurveChain;

using PointFunction = DiscretisedParametrisedClosedSketchCurve::PointFunction;

// The callers' figures.
constexpr double kStep = 0.01;
// Serves both as the refinement tolerance and as the allowed distance from the exact root. Ten
// halvings of one 0.01 step give about 9.8e-6, just below it.
constexpr double kTolerance = 1e-5;

class Discretisation : public CurveTest {
 protected:
  // The rectangle (0, 0) (w, 0) (w, h) (0, h), walked counter-clockwise.
  SketchCurveChain rectangle(double w, double h) const {
    // Each line starts where the one before ends, so the chain is in walking order as written and
    // no curve is reversed. Parameters therefore grow along the bottom, right, top and left sides
    // in turn.
    return {{line(0, 0, w, 0), false},
            {line(w, 0, w, h), false},
            {line(w, h, 0, h), false},
            {line(0, h, 0, 0), false}};
  }
};

// The count for a side is side / step rounded up, and the spacing is side / count. For 0.025 at
// step 0.01 that is 2.5, so 3 samples spaced 0.00833 apart.
struct SamplingCase {
  const char* name;
  double side;
  int perSide;
  double spacing;
  friend void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.name; }
};

class SamplingCounts : public Discretisation, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(SamplingCounts, EqualSpacingNoLargerThanTheStep) {
  const SamplingCase& c = GetParam();
  const ParametrisedClosedSketchCurve curve(rectangle(c.side, c.side));
  ASSERT_TRUE(curve.valid);
  const DiscretisedParametrisedClosedSketchCurve samples(&curve, kStep);
  // The samples keep the address of the curve they were given, so the curve has to outlive them.
  EXPECT_EQ(samples.curve, &curve);
  EXPECT_EQ(samples.step, kStep);
  ASSERT_EQ(samples.sample_count, 4 * c.perSide);
  ASSERT_EQ(samples.samples.size(), 4u * c.perSide);
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < c.perSide; ++j) {
      const DiscretisationSample& sample = samples.samples[k * c.perSide + j];
      // A corner belongs to the side that starts there, so local_u begins at 0 and stays below 1.
      // In the "Fraction" case k = 1, j = 2 is sample 5, with local_u 2/3 and parameter 0.025 + 2
      // * 0.00833 = 0.04167, the length walked from the chain's start.
      EXPECT_EQ(sample.curve_index, static_cast<uint64_t>(k));
      EXPECT_NEAR(sample.local_u, static_cast<double>(j) / c.perSide, 1e-12);
      EXPECT_NEAR(sample.parameter, k * c.side + j * c.spacing, 1e-9);
    }
  }
  // Along the first side, in walking direction; the chain's start comes once.
  EXPECT_TRUE(near(samples.samples[0].point, 0, 0));
  EXPECT_TRUE(near(samples.samples[1].point, c.spacing, 0));
  // The last side runs down to the start, so its final sample lies one spacing above (0, 0) and
  // does not repeat the first sample.
  EXPECT_TRUE(near(samples.samples.back().point, 0, c.spacing));
}

INSTANTIATE_TEST_SUITE_P(Sides, SamplingCounts,
                         ::testing::Values(SamplingCase{"Exact", 0.05, 5, 0.01},
                                           SamplingCase{"Fraction", 0.025, 3, 0.025 / 3},
                                           // 0.07 / 0.01 is a little above 7 in double precision.
                                           SamplingCase{"RoundedUp", 0.07, 8, 0.00875}),
                         [](const ::testing::TestParamInfo<SamplingCase>& param) {
                           return param.param.name;
                         });

// Each curve gets its own count: 3 + 2 + 3 + 2 = 10. Sample 3, at parameter 0.03, is the corner
// and already carries the index of the second side.
TEST_F(Discretisation, CurvesOfDifferentLengths) {
  const ParametrisedClosedSketchCurve curve(rectangle(0.03, 0.02));
  const DiscretisedParametrisedClosedSketchCurve samples(&curve, kStep);
  ASSERT_EQ(samples.sample_count, 10);
  const double parameters[] = {0, 0.01, 0.02, 0.03, 0.04};
  const uint64_t indices[] = {0, 0, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(samples.samples[i].parameter, parameters[i], 1e-12);
    EXPECT_EQ(samples.samples[i].curve_index, indices[i]);
  }
}

TEST_F(Discretisation, RefusesStepsThatGiveNoCount) {
  const ParametrisedClosedSketchCurve curve(rectangle(1, 1));
  EXPECT_THROW(DiscretisedParametrisedClosedSketchCurve(&curve, 0), std::invalid_argument);
  EXPECT_THROW(DiscretisedParametrisedClosedSketchCurve(&curve, -0.01), std::invalid_argument);
  // Comparisons with NaN are false, so a plain test for step <= 0 would let this one through.
  EXPECT_THROW(DiscretisedParametrisedClosedSketchCurve(&curve, NAN), std::invalid_argument);
  EXPECT_THROW(DiscretisedParametrisedClosedSketchCurve(nullptr, kStep), std::invalid_argument);
  // A valid step, but it asks for about 1e12 samples on each side, so it is refused with a
  // different exception from the bad arguments above.
  EXPECT_THROW(DiscretisedParametrisedClosedSketchCurve(&curve, 1e-12), std::length_error);
}

// A function given by its value at each sample of a 0.05 square (20
// samples); every sample not listed is +1.
class SignChanges : public Discretisation {
 protected:
  void SetUp() override {
    // Must come first: the rectangle is drawn in the sketch that the base set-up makes.
    Discretisation::SetUp();
    curve_ = std::make_unique<ParametrisedClosedSketchCurve>(rectangle(0.05, 0.05));
    samples_ = std::make_unique<DiscretisedParametrisedClosedSketchCurve>(curve_.get(), kStep);
    ASSERT_EQ(samples_->sample_count, 20);
  }

  // Finds the sample by position, so an index wrapped round the loop gets the same value as the
  // sample it stands for. A point between samples fails the test, which shows when a search
  // evaluates anywhere else. The returned function uses samples_ through this fixture and must not
  // outlive it.
  PointFunction valuesAtSamples(const std::map<int, double>& values) const {
    return [this, values](Ptr<Point3D> point) {
      for (int i = 0; i < samples_->sample_count; ++i) {
        if (point->isEqualToByTolerance(samples_->samples[i].point, 1e-12)) {
          const auto listed = values.find(i);
          return listed == values.end() ? 1.0 : listed->second;
        }
      }
      ADD_FAILURE() << "evaluated off the samples";
      return 0.0;
    };
  }

  // Declared before samples_, which points into it, so that it is destroyed after them.
  std::unique_ptr<ParametrisedClosedSketchCurve> curve_;
  std::unique_ptr<DiscretisedParametrisedClosedSketchCurve> samples_;
};

// Each entry in changes is the lower index of a pair of neighbours (i, i + 1) whose values change
// sign.
struct SignCase {
  const char* name;
  std::map<int, double> values;
  int from, to;
  std::vector<int> changes;
  friend void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }
};

class SignChangeCases : public SignChanges, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignChangeCases, FindsTheChangesOverTheRange) {
  const SignCase& c = GetParam();
  int evaluations = 0;
  const PointFunction values = valuesAtSamples(c.values);
  const PointFunction counted = [&](Ptr<Point3D> point) { return ++evaluations, values(point); };
  EXPECT_EQ(samples_->findSignChanges(counted, c.from, c.to), c.changes);
  // One evaluation for each index, both ends included, so the value shared by two neighbouring
  // pairs is reused. An empty range such as 3 to 3 still costs one evaluation but has no pair to
  // report.
  EXPECT_EQ(evaluations, std::abs(c.to - c.from) + 1);
}

// Answers come in ascending order and in the caller's own numbering, even when the ends are
// swapped. In "NegativeIndicesUnreduced" index -1 is sample 19, so its two changes are reported as
// -2 and -1, not 18 and 19. In "LongerThanTheLoop" indices 5 and 25 are the same sample, and its
// changes appear once per lap.
INSTANTIATE_TEST_SUITE_P(Ranges, SignChangeCases,
                         ::testing::Values(
                             // Zero counts as either sign: a step from it is a change, a step onto it is not.
                             SignCase{"OntoAndFromZero", {{0, -1}, {1, 0}, {2, 1}}, 0, 2, {1}},
                             SignCase{"ZeroBetweenPositives", {{1, 0}}, 0, 2, {1}},
                             SignCase{"ZeroToZero", {{1, 0}, {2, 0}}, 0, 3, {2}},
                             SignCase{"SwappedEnds", {{3, -1}, {4, -1}}, 6, 0, {2, 4}},
                             SignCase{"EmptyRange", {{3, -1}}, 3, 3, {}},
                             // The pair (last sample, sample 0) is tested when the range covers it.
                             SignCase{"ClosingPair", {{19, -1}}, 0, 20, {18, 19}},
                             SignCase{"NegativeIndicesUnreduced", {{19, -1}, {1, -1}}, -3, 2, {-2, -1, 0, 1}},
                             SignCase{"LongerThanTheLoop", {{5, -1}}, 0, 30, {4, 5, 24, 25}}),
                         [](const ::testing::TestParamInfo<SignCase>& param) { return param.param.name; });

TEST_F(SignChanges, ZeroAtTheLowerEndRefinesToThatSample) {
  // The pair (1, 2) steps from zero and is the one change. Its lower end is already a root, so
  // refinement has to return it without trying a midpoint, which valuesAtSamples would report as a
  // failure.
  const PointFunction values = valuesAtSamples({{1, 0}});
  const std::vector<Ptr<Point3D>> roots = samples_->findPointsAccurate(values, kTolerance, 0, 2);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_TRUE(samePoint(roots[0], samples_->samples[1].point));
}

// An empty chain is accepted and gives no samples. Both searches must return before they wrap an
// index, since there is no sample count to wrap by, and before they call the function.
TEST_F(SignChanges, NoSamplesNoAnswers) {
  const ParametrisedClosedSketchCurve empty{SketchCurveChain{}};
  const DiscretisedParametrisedClosedSketchCurve none(&empty, kStep);
  EXPECT_EQ(none.sample_count, 0);
  const PointFunction never = [](Ptr<Point3D>) {
    ADD_FAILURE() << "evaluated without samples";
    return 0.0;
  };
  EXPECT_TRUE(none.findSignChanges(never, 0, 5).empty());
  EXPECT_TRUE(none.findPointsAccurate(never, kTolerance, -1, 5).empty());
}

class Roots : public Discretisation {
 protected:
  // The unit square at the callers' step: 400 samples.
  void SetUp() override {
    Discretisation::SetUp();
    curve_ = std::make_unique<ParametrisedClosedSketchCurve>(rectangle(1, 1));
    samples_ = std::make_unique<DiscretisedParametrisedClosedSketchCurve>(curve_.get(), kStep);
    ASSERT_EQ(samples_->sample_count, 400);
  }
  std::unique_ptr<ParametrisedClosedSketchCurve> curve_;
  std::unique_ptr<DiscretisedParametrisedClosedSketchCurve> samples_;
};

TEST_F(Roots, CrossingsOfAVerticalLine) {
  // The line falls between samples on purpose, so both roots need refining: between samples 30 and
  // 31 on the bottom side, and between 269 and 270 on the top, which is walked right to left.
  // Roots come back in walking order.
  const PointFunction f = [](Ptr<Point3D> point) { return point->x() - 0.304; };
  const LogMark mark;
  const std::vector<Ptr<Point3D>> roots =
      samples_->findPointsAccurate(f, kTolerance, 0, samples_->sample_count);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_TRUE(near(roots[0], 0.304, 0, kTolerance));
  EXPECT_TRUE(near(roots[1], 0.304, 1, kTolerance));
  EXPECT_TRUE(mark.linesSince().empty());
}

// The left side runs down from (0, 1) to the start (0, 0); a root just above
// the start lies between the last sample, (0, 0.01), and sample 0.
TEST_F(Roots, RootOnThePieceThatClosesTheLoop) {
  const PointFunction f = [](Ptr<Point3D> point) { return point->y() - 0.004; };
  // All three ranges cover the closing pair, once as (-1, 0) and twice as (399, 400). Its upper
  // end has to be taken as parameter 4, the total length; as sample 0's own parameter, 0, it would
  // lie below the lower end, 3.99.
  for (const auto& [from, to] : {std::pair<int, int>{0, 400}, {-1, 0}, {399, 400}}) {
    const LogMark mark;
    const std::vector<Ptr<Point3D>> roots = samples_->findPointsAccurate(f, kTolerance, from, to);
    ASSERT_FALSE(roots.empty()) << from << ".." << to;
    // The full range also crosses y = 0.004 on the right side, between samples 100 and 101, so the
    // closing root is the last one and not the only one.
    EXPECT_TRUE(near(roots.back(), 0, 0.004, kTolerance)) << from << ".." << to;
    EXPECT_TRUE(mark.linesSince().empty()) << "evaluated out of range";
  }
}

TEST_F(Roots, RootAtTheEndOfTheClosingPiece) {
  // Below the zero threshold at sample 0 but negative, so the closing pair
  // changes sign and the refinement stops at its upper end, total_length,
  // which is the chain's start again.
  const PointFunction f = [](Ptr<Point3D> point) { return point->y() - 1e-9; };
  const LogMark mark;
  const std::vector<Ptr<Point3D>> roots = samples_->findPointsAccurate(f, kTolerance, -1, 0);
  ASSERT_EQ(roots.size(), 1u);
  // Compared at the default 1e-9, much tighter than kTolerance, so a point that is merely close to
  // the start after some halvings would not pass.
  EXPECT_TRUE(near(roots[0], 0, 0));
  EXPECT_TRUE(mark.linesSince().empty()) << "evaluated out of range";
}

}  // namespace
