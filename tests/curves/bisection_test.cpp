// Bisection: the figures of a linear root, the zero threshold at the ends and
// at a midpoint, and the brackets it refuses.
#include "util/sketch_curves_utils/bisection.h"

#include <gtest/gtest.h>

namespace {

using util::_sketch_curves_utils::bisect;
using util::_sketch_curves_utils::BisectionResult;

double minusPoint3(double t) { return t - 0.3; }

TEST(Bisect, RefinesLinearRootToTheTolerance) {
  int evaluations = 0;
  const auto counted = [&](double t) { return ++evaluations, minusPoint3(t); };
  const BisectionResult root = bisect(counted, 1e-5, 0.0, 1.0);
  ASSERT_TRUE(root.ok);
  EXPECT_EQ(root.value, 0.29999542236328125);
  EXPECT_EQ(evaluations, 2 + 17);  // the two ends, then one per halving
}

TEST(Bisect, StopsAfterTwentyHalvings) {
  int evaluations = 0;
  const auto counted = [&](double t) { return ++evaluations, minusPoint3(t); };
  const BisectionResult root = bisect(counted, 1e-9, 0.0, 1.0);
  ASSERT_TRUE(root.ok);
  EXPECT_EQ(root.value, 0.3000001907348633);
  EXPECT_EQ(evaluations, 2 + 20);
}

TEST(Bisect, MidpointOnTheRootEndsAtOnce) {
  const BisectionResult root = bisect(minusPoint3, 1e-5, 0.29, 0.31);
  ASSERT_TRUE(root.ok);
  EXPECT_EQ(root.value, (0.29 + 0.31) * 0.5);
}

struct BracketCase {
  const char* name;
  double a, b, tolerance;
  bool ok;
  double value;  // when ok
  friend void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.name; }
};

class BisectBracket : public ::testing::TestWithParam<BracketCase> {};

TEST_P(BisectBracket, AnswersAsTheEndsSay) {
  const BracketCase& c = GetParam();
  const BisectionResult root = bisect(minusPoint3, c.tolerance, c.a, c.b);
  EXPECT_EQ(root.ok, c.ok);
  if (c.ok) {
    EXPECT_DOUBLE_EQ(root.value, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, BisectBracket,
                         ::testing::Values(
                             // An end on the root is taken before the order of the ends is checked.
                             BracketCase{"LowerEndOnRoot", 0.3, 1.0, 1e-5, true, 0.3},
                             BracketCase{"UpperEndOnRoot", 0.0, 0.3 + 5e-9, 1e-5, true, 0.3 + 5e-9},
                             BracketCase{"RootEndBeforeOrder", 0.3, 0.0, 1e-5, true, 0.3},
                             BracketCase{"Reversed", 1.0, 0.0, 1e-5, false, 0},
                             BracketCase{"SameSignAbove", 0.5, 1.0, 1e-5, false, 0},
                             BracketCase{"SameSignBelow", 0.0, 0.2, 1e-5, false, 0},
                             // Narrower than the tolerance from the start: the lower end.
                             BracketCase{"AlreadyNarrow", 0.29999, 0.30001, 1e-4, true, 0.29999}),
                         [](const ::testing::TestParamInfo<BracketCase>& param) { return param.param.name; });

}  // namespace
