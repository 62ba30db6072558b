// Point evaluation of single sketch curves of every kind, their start and end
// sketch points, and the lines written for bad parameters and unknown kinds.
#include "util/sketch_curves_utils/sketch_curve_points.h"

#include <functional>
#include <string>

#include "curve_fixture.h"
#include "support/log_lines.h"

namespace {

using namespace test_support;
using util::_sketch_curves_utils::getCurvePointAtNormParameter;
using util::_sketch_curves_utils::getEndSketchPoint;
using util::_sketch_curves_utils::getPointAtParameter;
using util::_sketch_curves_utils::getStartSketchPoint;

// The host's own answer at a fraction of the evaluator's parameter range.
Ptr<Point3D> evaluatorPointAt(const Ptr<SketchCurve>& curve, double u) {
  // Asking the curve's own evaluator gives an expected value that does not pass through the
  // functions under test.
  Ptr<adsk::core::CurveEvaluator3D> evaluator = curve->geometry()->evaluator();
  double start = 0, end = 0;
  // EXPECT is needed here because the ASSERT macros return without a value, which does not compile
  // in a function that returns a point.
  EXPECT_TRUE(evaluator->getParameterExtents(start, end));
  Ptr<Point3D> point;
  // The fraction is scaled to the evaluator's own range: with extents 2 and 6, u = 0.25 asks for
  // parameter 3.
  EXPECT_TRUE(evaluator->getPointAtParameter(start + (end - start) * u, point));
  return point;
}

// A row holds a function that makes the curve rather than the curve itself, because the rows are
// built outside the tests, while the curve has to come from the fixture of the running test.
struct KindCase {
  const char* name;
  std::function<Ptr<SketchCurve>(const CurveTest&)> make;
  bool hasEnds;
  // Where the curve starts and ends in its own direction (when it has ends
  // and they are known).
  double x0 = NAN, y0 = NAN, x1 = NAN, y1 = NAN;
  // GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
  // of its raw bytes.
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class CurveKinds : public CurveTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CurveKinds, EvaluatesAtFractionsOfTheParameterRange) {
  const KindCase& c = GetParam();
  const Ptr<SketchCurve> curve = c.make(*this);
  ASSERT_TRUE(curve);
  const LogMark mark;
  // The value 0.25 matters most: evaluation from the wrong end would still pass at 0.5 on a
  // symmetric curve, and on a circle 0 and 1 are the same point.
  for (const double u : {0.0, 0.25, 0.5, 1.0}) {
    EXPECT_TRUE(samePoint(getPointAtParameter(curve, u), evaluatorPointAt(curve, u))) << "u = " << u;
  }
  EXPECT_TRUE(mark.linesSince().empty());
}

TEST_P(CurveKinds, GivesSketchPointsOfOpenKindsOnly) {
  const KindCase& c = GetParam();
  const Ptr<SketchCurve> curve = c.make(*this);
  ASSERT_TRUE(curve);
  const LogMark mark;
  const Ptr<adsk::fusion::SketchPoint> start = getStartSketchPoint(curve);
  const Ptr<adsk::fusion::SketchPoint> end = getEndSketchPoint(curve);
  if (c.hasEnds) {
    ASSERT_TRUE(start && end);
    // NAN in x0 alone marks the ends as unknown. The other three coordinates are not looked at, so
    // a row must give either all four or none.
    if (!std::isnan(c.x0)) {  // the projected arc lies where the host's sketch frame puts it
      EXPECT_TRUE(near(start->geometry(), c.x0, c.y0));
      EXPECT_TRUE(near(end->geometry(), c.x1, c.y1));
    }
    // This ties the two ways of asking together: fractions 0 and 1 must land on the start and end
    // sketch points, also in the row whose coordinates are unknown.
    EXPECT_TRUE(samePoint(getPointAtParameter(curve, 0), start->geometry()));
    EXPECT_TRUE(samePoint(getPointAtParameter(curve, 1), end->geometry()));
    EXPECT_TRUE(mark.linesSince().empty());
  } else {
    // A closed kind answers with an empty handle and one error line per call. The start is asked
    // for before the end above, which fixes the order of the lines.
    EXPECT_FALSE(start);
    EXPECT_FALSE(end);
    EXPECT_EQ(mark.linesSince(), (std::vector<LogLine>{error("getStartSketchPoint: Curve not supported."),
                                                       error("getEndSketchPoint: Curve not supported.")}));
  }
}

// Circle and Ellipse are the two rows without ends. The ends of the arc follow from its radius 1
// and its sweep of pi / 2 from (1, 0), which stops at (0, 1).
INSTANTIATE_TEST_SUITE_P(
    AllNine, CurveKinds,
    ::testing::Values(
        KindCase{"Line", [](const CurveTest& fixture) { return fixture.line(0, 0, 2, 1); }, true, 0, 0, 2, 1},
        KindCase{"Arc", [](const CurveTest& fixture) { return fixture.arc(0, 0, 1, 0, kPi / 2); }, true, 1, 0,
                 0, 1},
        KindCase{"Circle", [](const CurveTest& fixture) { return fixture.circle(1, 1, 0.5); }, false},
        KindCase{"Ellipse", [](const CurveTest& fixture) { return fixture.ellipse(0, 0, 2, 1); }, false},
        KindCase{"EllipticalArc", [](const CurveTest& fixture) { return fixture.ellipticalArc(); }, true,
                 NAN},
        KindCase{"ConicCurve",
                 [](const CurveTest& fixture) { return fixture.conic(0, 0, 2, 0, 0.5, 1, 0.4); }, true, 0, 0,
                 2, 0},
        KindCase{"FittedSpline",
                 [](const CurveTest& fixture) {
                   // A fitted spline passes through its points, so its ends are the first and the
                   // last of them, (0, 0) and (3, 1).
                   return fixture.fittedSpline({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
                 },
                 true, 0, 0, 3, 1},
        KindCase{"FixedSpline",
                 [](const CurveTest& fixture) {
                   return fixture.fixedSpline({{0, 0}, {1, 2}, {2, -1}, {3, 0}});
                 },
                 true, 0, 0, 3, 0},
        KindCase{"ControlPointSpline",
                 [](const CurveTest& fixture) {
                   // Of the five points the row expects just the first and the last, (0, 0) and
                   // (4, 1), as ends of the curve.
                   return fixture.controlPointSpline({{0, 0}, {1, 1}, {2, -1}, {3, 0}, {4, 1}});
                 },
                 true, 0, 0, 4, 1}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

using SketchCurvePoints = CurveTest;

TEST_F(SketchCurvePoints, EndsAndMiddleOfALine) {
  const Ptr<SketchCurve> segment = line(0, 0, 2, 0);
  const LogMark mark;
  EXPECT_TRUE(near(getPointAtParameter(segment, 0), 0, 0));
  EXPECT_TRUE(near(getPointAtParameter(segment, 0.5), 1, 0));
  EXPECT_TRUE(near(getPointAtParameter(segment, 1), 2, 0));
  EXPECT_TRUE(mark.linesSince().empty());
}

TEST_F(SketchCurvePoints, ParameterOutsideTheRangeIsLoggedAndStillEvaluated) {
  const Ptr<SketchCurve> segment = line(0, 0, 2, 0);
  const LogMark mark;
  // The parameter is not clamped: 1.5 times the length 2 gives x = 3, past the end of the line,
  // and -0.25 below gives x = -0.5. Each bad call writes its own error line.
  EXPECT_TRUE(near(getPointAtParameter(segment, 1.5), 3, 0));
  EXPECT_TRUE(near(getPointAtParameter(segment, -0.25), -0.5, 0));
  EXPECT_EQ(mark.linesSince(),
            (std::vector<LogLine>{error("getPointAtParameter: Invalid parameter value."),
                                  error("getPointAtParameter: Invalid parameter value.")}));
}

TEST_F(SketchCurvePoints, EmptyCurveThrowsAfterTheParameterLine) {
  const LogMark mark;
  // Both arguments are bad here. The parameter is checked before the curve is touched, so its line
  // is in the log by the time the exception leaves.
  EXPECT_THROW(getPointAtParameter(nullptr, 2), std::exception);
  EXPECT_EQ(mark.linesSince(), std::vector<LogLine>{error("getPointAtParameter: Invalid parameter value.")});
  // The log was compared before these two calls, so the test fixes that they throw but not whether
  // they write a line.
  EXPECT_THROW(getStartSketchPoint(nullptr), std::exception);
  EXPECT_THROW(getEndSketchPoint(nullptr), std::exception);
}

TEST_F(SketchCurvePoints, UnknownKindIsLoggedAndAnsweredEmpty) {
  const Ptr<SketchCurve> foreign(new ForeignCurve);
  const LogMark mark;
  // The parameter is valid, which leaves the kind as the one thing to report. An unknown kind
  // gives an empty handle, where an empty curve throws.
  EXPECT_FALSE(getPointAtParameter(foreign, 0.5));
  EXPECT_FALSE(getStartSketchPoint(foreign));
  EXPECT_FALSE(getEndSketchPoint(foreign));
  EXPECT_EQ(mark.linesSince(), (std::vector<LogLine>{error("getPointAtParameter: Curve not supported."),
                                                     error("getStartSketchPoint: Curve not supported."),
                                                     error("getEndSketchPoint: Curve not supported.")}));
}

// An evaluator that reports the given extents, for the ranges no real curve
// has.
class FixedExtentsEvaluator : public adsk::core::CurveEvaluator3D {
 public:
  FixedExtentsEvaluator(bool given, double start, double end) : given_(given), start_(start), end_(end) {}
  const char* objectType() const override { return classType(); }
  bool getParameterExtents(double& start, double& end) const override {
    // The extents are filled in even when the result is false, so a caller that ignored the result
    // would go on with a usable range.
    start = start_, end = end_;
    return given_;
  }
  bool getPointAtParameter(double parameter, Ptr<Point3D>& point) const override {
    // The x coordinate is the parameter itself, so a test can read from the point which parameter
    // was asked for.
    point = Point3D::create(parameter, 0, 0);
    return true;
  }

 private:
  bool given_;
  double start_, end_;
};

class FixedExtentsGeometry : public adsk::core::Curve3D {
 public:
  explicit FixedExtentsGeometry(Ptr<adsk::core::CurveEvaluator3D> evaluator)
      : evaluator_(std::move(evaluator)) {}
  const char* objectType() const override { return classType(); }
  adsk::core::Curve3DTypes curveType() const override { return adsk::core::NurbsCurve3DCurveType; }
  Ptr<adsk::core::CurveEvaluator3D> evaluator() const override { return evaluator_; }

 private:
  Ptr<adsk::core::CurveEvaluator3D> evaluator_;
};

// Anything with a geometry() will do as a kind.
class FixedExtentsKind : public adsk::core::Base {
 public:
  explicit FixedExtentsKind(Ptr<adsk::core::CurveEvaluator3D> evaluator)
      : geometry_(new FixedExtentsGeometry(std::move(evaluator))) {}
  const char* objectType() const override { return "FixedExtentsKind"; }
  // This is not virtual and does not override anything, so the function under test must receive a
  // handle typed as FixedExtentsKind; through a handle to Base it could not be called.
  Ptr<adsk::core::Curve3D> geometry() const { return geometry_; }

 private:
  Ptr<adsk::core::Curve3D> geometry_;
};

TEST(CurvePointAtNormParameter, NeedsExtentsWithEndAfterStart) {
  const auto pointWith = [](bool given, double start, double end) {
    return getCurvePointAtNormParameter(
        Ptr<FixedExtentsKind>(new FixedExtentsKind(new FixedExtentsEvaluator(given, start, end))), 0.5);
  };
  // Half way between the extents 1 and 3 is 1 + (3 - 1) * 0.5 = 2.
  EXPECT_TRUE(near(pointWith(true, 1, 3), 2, 0));
  EXPECT_FALSE(pointWith(true, 1, 1));
  EXPECT_FALSE(pointWith(true, 3, 1));
  // The extents 1 and 3 worked in the first case, so here the false result alone has to produce
  // the empty handle.
  EXPECT_FALSE(pointWith(false, 1, 3));
}

}  // namespace
