// Chaining loose sketch curves: loops in and out of order, reversed curves,
// closed kinds, open runs and the first-fit choice between two candidates.
#include "util/sketch_curves_utils/curve_chaining.h"

#include <string>
#include <vector>

#include "curve_fixture.h"
#include "support/log_lines.h"

namespace {

using namespace test_support;
using util::_sketch_curves_utils::getConnectionType;
using util::_sketch_curves_utils::OrientedSketchCurve;
using util::_sketch_curves_utils::SketchCurveChain;
using util::_sketch_curves_utils::sortIntoClosedChains;

// A chain written as the curves' names, a reversed one with a trailing "'".
class CurveChaining : public CurveTest {
 protected:
  // Records the curve under its name and hands the same handle back, so a maker call can be
  // wrapped in place. A curve that skips this call is written as "?" by nameOf.
  Ptr<SketchCurve> named(const std::string& name, const Ptr<SketchCurve>& curve) {
    names_.push_back({curve, name});
    return curve;
  }

  std::vector<std::vector<std::string>> chainNames(const std::vector<SketchCurveChain>& chains) const {
    std::vector<std::vector<std::string>> written;
    for (const SketchCurveChain& chain : chains) {
      written.emplace_back();
      for (const OrientedSketchCurve& oriented : chain) {
        written.back().push_back(nameOf(oriented.curve) + (oriented.reversed ? "'" : ""));
      }
    }
    return written;
  }

  // Takes the list by value because sortIntoClosedChains removes curves from the list it is given;
  // the caller's handles stay usable. The empty check proves that no curve was left over, so open
  // runs must come out as chains too.
  std::vector<std::vector<std::string>> chained(std::vector<Ptr<SketchCurve>> curves) const {
    const std::vector<SketchCurveChain> chains = sortIntoClosedChains(curves);
    EXPECT_TRUE(curves.empty());
    return chainNames(chains);
  }

 private:
  // Looks the curve up by handle, not by geometry, so two curves drawn at the same place keep
  // their own names.
  std::string nameOf(const Ptr<SketchCurve>& curve) const {
    for (const auto& [known, name] : names_) {
      if (known == curve) return name;
    }
    return "?";
  }
  std::vector<std::pair<Ptr<SketchCurve>, std::string>> names_;
};

using Chains = std::vector<std::vector<std::string>>;

TEST_F(CurveChaining, EmptyListAndSingleCurve) {
  EXPECT_EQ(chained({}), Chains{});
  // A lone open line is still returned as a chain; nothing here demands that its ends meet.
  EXPECT_EQ(chained({named("a", line(0, 0, 1, 0))}), (Chains{{"a"}}));
}

TEST_F(CurveChaining, SquareInWalkingOrder) {
  const auto a = named("a", line(0, 0, 1, 0));
  const auto b = named("b", line(1, 0, 1, 1));
  const auto c = named("c", line(1, 1, 0, 1));
  const auto d = named("d", line(0, 1, 0, 0));
  EXPECT_EQ(chained({a, b, c, d}), (Chains{{"a", "b", "c", "d"}}));
}

TEST_F(CurveChaining, LineStoredBackwardsIsWalkedReversed) {
  const auto a = named("a", line(0, 0, 1, 0));
  const auto b = named("b", line(1, 1, 1, 0));  // end to start of the walk
  const auto c = named("c", line(1, 1, 0, 1));
  const auto d = named("d", line(0, 1, 0, 0));
  EXPECT_EQ(chained({a, b, c, d}), (Chains{{"a", "b'", "c", "d"}}));
}

TEST_F(CurveChaining, ArcsAndSplinesJoinAtTheirSketchPoints) {
  const auto a = named("a", line(0, 0, 2, 0));
  const auto b = named("b", arc(2, 1, 2, 0, kPi));  // (2, 0) round to (2, 2)
  // Runs from (0, 2) to (2, 2), where b ends. So b is walked back to (2, 0), a back to (0, 0) and
  // d back to (0, 2), which closes the loop with three reversed curves.
  const auto c = named("c", fittedSpline({{0, 2}, {1, 2.5}, {2, 2}}));
  const auto d = named("d", conic(0, 2, 0, 0, -1, 1, 0.4));
  // The chain runs the way its first curve does, so the others turn round.
  EXPECT_EQ(chained({c, a, d, b}), (Chains{{"c", "b'", "a'", "d'"}}));
}

// While the first loop is followed, b1, b2 and b3 are passed over and stay in the list; the next
// chain then starts from the first curve left, b1.
TEST_F(CurveChaining, InterleavedLoopsGiveTwoChains) {
  const auto a1 = named("a1", line(0, 0, 1, 0));
  const auto b1 = named("b1", line(5, 0, 6, 0));
  const auto a2 = named("a2", line(1, 0, 0, 1));
  const auto b2 = named("b2", line(6, 0, 5, 1));
  const auto a3 = named("a3", line(0, 1, 0, 0));
  const auto b3 = named("b3", line(5, 1, 5, 0));
  EXPECT_EQ(chained({a1, b1, a2, b2, a3, b3}), (Chains{{"a1", "a2", "a3"}, {"b1", "b2", "b3"}}));
}

TEST_F(CurveChaining, ClosedKindsStandAlone) {
  const auto a = named("a", line(0, 0, 1, 0));
  const auto b = named("b", line(1, 0, 0, 1));
  const auto c = named("c", line(0, 1, 0, 0));
  // This circle passes through (1, 0) and (0, 1), where the lines meet, and the ellipse passes
  // through (0, 1). Touching a closed curve must not count as a connection, whichever of the two
  // is asked about.
  const auto circle1 = named("circle", circle(0, 0, 1));
  const auto ellipse1 = named("ellipse", ellipse(0, 0, 2, 1));
  EXPECT_EQ(chained({a, circle1, b, c}), (Chains{{"a", "b", "c"}, {"circle"}}));
  EXPECT_EQ(chained({circle1, a, b, ellipse1, c}), (Chains{{"circle"}, {"a", "b", "c"}, {"ellipse"}}));
  EXPECT_EQ(getConnectionType({a, false}, circle1), 0);
  EXPECT_EQ(getConnectionType({ellipse1, false}, a), 0);
}

// A chain grows at its walking end alone. 1-2 ends at (2, 0), where 2-3 starts, but it is not put
// in front; it is left for a chain of its own.
TEST_F(CurveChaining, CurveBeforeAChainStartStartsItsOwn) {
  const auto l12 = named("1-2", line(1, 0, 2, 0));
  const auto l23 = named("2-3", line(2, 0, 3, 0));
  const auto l34 = named("3-4", line(3, 0, 4, 0));
  EXPECT_EQ(chained({l23, l12, l34}), (Chains{{"2-3", "3-4"}, {"1-2"}}));
}

TEST_F(CurveChaining, FirstOfTwoCandidatesInListOrderIsTaken) {
  const auto a = named("a", line(0, 0, 1, 0));
  const auto up = named("up", line(1, 0, 1, 1));
  // Both candidates touch (1, 0), the end of a: "up" starts there and "on" ends there. List order
  // decides between them, so a forward fit gets no preference over a reversed one.
  const auto on = named("on", line(2, 0, 1, 0));
  EXPECT_EQ(chained({a, up, on}), (Chains{{"a", "up"}, {"on"}}));
  EXPECT_EQ(chained({a, on, up}), (Chains{{"a", "on'"}, {"up"}}));
}

// The answer is 1 when the candidate starts at the walking end, 2 when it ends there and must be
// reversed, and 0 when it does not meet it. For a reversed curve the walking end is its stored
// start, here (0, 0), so a line at (1, 0) no longer connects.
TEST_F(CurveChaining, ConnectionFollowsTheWalkingDirection) {
  const auto a = line(0, 0, 1, 0);
  EXPECT_EQ(getConnectionType({a, false}, line(1, 0, 2, 0)), 1);
  EXPECT_EQ(getConnectionType({a, false}, line(2, 0, 1, 0)), 2);
  EXPECT_EQ(getConnectionType({a, true}, line(0, 0, -1, 0)), 1);
  EXPECT_EQ(getConnectionType({a, true}, line(1, 0, 2, 0)), 0);
  // Ends meet only when the host calls the points equal (1e-9 cm).
  EXPECT_EQ(getConnectionType({a, false}, line(1 + 1e-7, 0, 2, 0)), 0);
}

TEST_F(CurveChaining, UnknownKindIsLoggedAndThrows) {
  const auto a = line(0, 0, 1, 0);
  // The supported line comes first so that the failure happens while a chain is being extended.
  // The list is a named variable here, unlike in chained, because its state after the throw is
  // checked.
  std::vector<Ptr<SketchCurve>> curves{a, new ForeignCurve};
  const LogMark mark;
  EXPECT_THROW(sortIntoClosedChains(curves), std::exception);
  EXPECT_EQ(mark.linesSince(), std::vector<LogLine>{error("getStartSketchPoint: Curve not supported.")});
  EXPECT_EQ(curves.size(), 1u);  // the first curve was taken before the throw
}

}  // namespace
