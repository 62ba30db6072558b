// Sketch regions: which closed areas a set of curves bounds, as a sketch's
// profiles.
#include "kernel/regions.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <functional>
#include <string>

#include "sketch_fixture.h"

namespace kernel::test {
namespace {

// Checks boundedRegions, which turns sketch curves and their plane into one face for each area
// they enclose. A table of sketches is drawn on two planes, and the areas found are sorted so they
// can be compared by position with the expected ones, whatever order the faces come in. Each face
// is also checked for validity, for lying in the sketch's plane and for leftover curves. Two
// further tests cover what areas cannot show: that curves keep their type, and that the order of
// the regions does not depend on the order of the input.
std::vector<double> sortedAreas(const std::vector<TopoDS_Face>& faces) {
  std::vector<double> areas;
  for (const TopoDS_Face& face : faces) areas.push_back(areaOf(face));
  std::sort(areas.begin(), areas.end());
  return areas;
}

// The explorer visits an edge once for each use in the shape, so an edge used twice is listed
// twice.
std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Edge> edges;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    edges.push_back(TopoDS::Edge(it.Current()));
  return edges;
}

// One row of the table. The areas must be written in ascending order because they are compared by
// index with sorted ones; an empty list means that nothing is enclosed.
struct RegionCase {
  std::string name;
  std::function<std::vector<TopoDS_Edge>(const Sketch&)> draw;
  std::vector<double> areas;  // ascending
};
void PrintTo(const RegionCase& regionCase, std::ostream* os) { *os << regionCase.name; }

class RegionCases : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionCases, BoundsTheExpectedRegions) {
  for (const Sketch& sketch : {xySketch(), tiltedSketch()}) {
    const std::vector<TopoDS_Face> regions = boundedRegions(GetParam().draw(sketch), sketch.plane);
    const std::vector<double> areas = sortedAreas(regions);
    // Has to be an ASSERT: the loop below indexes the expected areas by the number found.
    ASSERT_EQ(areas.size(), GetParam().areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], GetParam().areas[i], 1e-6) << i;
    for (const TopoDS_Face& region : regions) {
      EXPECT_TRUE(BRepCheck_Analyzer(region).IsValid());
      const BRepAdaptor_Surface surface(region);
      ASSERT_EQ(surface.GetType(), GeomAbs_Plane);
      // A point of the sketch plane and a parallel axis together fix the same plane. IsParallel
      // also accepts the opposite direction, so a face may look either way.
      EXPECT_TRUE(surface.Plane().Contains(sketch.plane.Location(), 1e-9));
      EXPECT_TRUE(surface.Plane().Axis().IsParallel(sketch.plane.Axis(), 1e-9));
      for (TopExp_Explorer it(region, TopAbs_EDGE); it.More(); it.Next())
        EXPECT_NE(it.Current().Orientation(), TopAbs_INTERNAL) << "dangling curve left in a region";
    }
  }
}

const double kDisc = kPi * 0.25;  // circle of radius 0.5

// Regions never overlap, so the areas add up to what the curves enclose. Two 2 x 2 squares that
// share a 1 x 1 corner give that corner and two remainders of 4 - 1 = 3. The line at x = 1 cuts
// the 4 x 2 rectangle into 2 and 6, also when it stops 1e-7 short of both sides.
INSTANTIATE_TEST_SUITE_P(
    Sketches, RegionCases,
    ::testing::Values(
        RegionCase{"RectangleWithInnerCircle",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), {s.circle(1, 1, 0.5)}); },
                   {kDisc, 8 - kDisc}},
        RegionCase{"TwoOverlappingRectangles",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 2, 2), s.rectangle(1, 1, 3, 3)); },
                   {1, 3, 3}},
        RegionCase{"TJunctionSplitsARectangle",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), {s.line(1, 0, 1, 2)}); },
                   {2, 6}},
        RegionCase{
            "TJunctionWithinTheJoinTolerance",
            [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), {s.line(1, 1e-7, 1, 2 - 1e-7)}); },
            {2, 6}},
        // The top side is drawn as two lines that overlap in the middle.
        RegionCase{"CollinearOverlappingLines",
                   [](const Sketch& s) {
                     // The two top lines both cover x from 0.5 to 1.5. The shared stretch must
                     // count once, giving a single 2 x 1 region with no sliver.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 2, 0), s.line(2, 0, 2, 1),
                                                     s.line(2, 1, 0.5, 1), s.line(1.5, 1, 0, 1),
                                                     s.line(0, 1, 0, 0)};
                   },
                   {2}},
        RegionCase{"DanglingLineBoundsNothing",
                   [](const Sketch& s) {
                     // The first line starts inside and leaves through the right side at x = 4;
                     // the second floats inside. Neither divides the area, so it stays 8.
                     return joined(s.rectangle(0, 0, 4, 2), {s.line(1, 1, 6, 1), s.line(2, 0.5, 3, 0.5)});
                   },
                   {8}},
        RegionCase{
            "OpenCurvesBoundNothing",
            [](const Sketch& s) {
              // The arc touches the first line at (1, 0), but its other end at (-1, 0) is free, so
              // no loop closes.
              return std::vector<TopoDS_Edge>{s.line(0, 0, 2, 0), s.line(2, 0, 2, 1), s.arc(0, 0, 1, 0, kPi)};
            },
            {}},
        RegionCase{"CornerOpenWithinTheJoinTolerance",
                   [](const Sketch& s) {
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 4, 0), s.line(4, 0, 4, 2),
                                                     s.line(4, 2, 0, 2), s.line(0, 2, 0, 1e-7)};
                   },
                   {8}},
        RegionCase{"CornerOpenBeyondTheJoinTolerance",
                   [](const Sketch& s) {
                     // A gap of 1e-4 stays open, where the 1e-7 of the case before is joined, and
                     // an open outline encloses nothing.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 4, 0), s.line(4, 0, 4, 2),
                                                     s.line(4, 2, 0, 2), s.line(0, 2, 0, 1e-4)};
                   },
                   {}},
        RegionCase{"ArcClosesASlot",
                   [](const Sketch& s) {
                     // The 2 x 1 rectangle and a half disc of radius 0.5 make about 2 + 0.393 =
                     // 2.393.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 2, 0),
                                                     s.arc(2, 0.5, 0.5, -kPi / 2, kPi / 2),
                                                     s.line(2, 1, 0, 1), s.line(0, 1, 0, 0)};
                   },
                   {2 + kDisc / 2}},
        RegionCase{"Nothing", [](const Sketch&) { return std::vector<TopoDS_Edge>{}; }, {}}),
    [](const ::testing::TestParamInfo<RegionCase>& param) { return param.param.name; });

TEST(BoundedRegions, KeepTheCurveTypesOfTheSketch) {
  const Sketch sketch = xySketch();
  const std::vector<TopoDS_Face> regions =
      boundedRegions(joined(sketch.rectangle(0, 0, 4, 2), {sketch.ellipse(2, 1, 1, 0.5)}), sketch.plane);
  ASSERT_EQ(regions.size(), 2u);
  std::map<GeomAbs_CurveType, int> types;
  // Counts are added over both regions, so a curve between them counts twice and an outer one
  // once.
  for (const TopoDS_Face& region : regions)
    for (const auto& [type, count] : curveTypes(edgesOf(region))) types[type] += count;
  EXPECT_EQ(types[GeomAbs_Line], 4);
  EXPECT_EQ(types[GeomAbs_Ellipse], 2);  // the ellipse bounds the ring and the inner region
  EXPECT_EQ(types.size(), 2u);
}

TEST(BoundedRegions, OrderDoesNotDependOnTheOrderOfTheCurves) {
  const Sketch sketch = xySketch();
  std::vector<TopoDS_Edge> edges =
      joined(joined(sketch.rectangle(0, 0, 2, 2), sketch.rectangle(1, 1, 3, 3)), {sketch.circle(5, 1, 0.5)});
  // Reversing the input must not change the output, so these lists are compared as returned,
  // without sorting.
  const std::vector<TopoDS_Face> forward = boundedRegions(edges, sketch.plane);
  std::reverse(edges.begin(), edges.end());
  const std::vector<TopoDS_Face> backward = boundedRegions(edges, sketch.plane);
  ASSERT_EQ(forward.size(), 4u);
  ASSERT_EQ(backward.size(), forward.size());
  for (std::size_t i = 0; i < forward.size(); ++i) {
    GProp_GProps a, b;
    BRepGProp::SurfaceProperties(forward[i], a, kAreaPrecision);
    BRepGProp::SurfaceProperties(backward[i], b, kAreaPrecision);
    EXPECT_NEAR(a.Mass(), b.Mass(), 1e-9) << i;
    // Area alone cannot tell the two L-shaped remainders apart, as both measure 3. Their centres
    // can: they lie at about x = 0.83 and x = 2.17, with the overlap at 1.5 between them.
    EXPECT_LT(a.CentreOfMass().Distance(b.CentreOfMass()), 1e-9) << i;
  }
  // Ascending along the plane's x axis: the overlap's pieces, then the disc.
  EXPECT_NEAR(areaOf(forward.back()), kDisc, 1e-9);
}

}  // namespace
}  // namespace kernel::test
