// Region offset: a closed outline grown or shrunk as a sketch offset does it.
#include "kernel/region_offset.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <array>
#include <functional>
#include <string>

#include "kernel/closed_loops.h"
#include "kernel/regions.h"
#include "kernel/shadow/shadow.h"
#include "kernel/step_io.h"
#include "sketch_fixture.h"

namespace kernel::test {
namespace {

// Checks offsetRegion, which takes edges, a plane, a direction point and a distance and returns
// the edges of the moved outline. A direction point outside the region asks for growth, one inside
// it for shrinking, and kFar is a coordinate well outside the small sketches. Outlines with a
// known answer run as a table and are judged by area and curve types. Free-form outlines and part
// shadows have no such answer, so expectOffsetOf compares the old and new outlines by distance,
// side and area. Both ways rebuild faces from the returned edges through closedChains and
// facesOfNestedLoops, so the edges must chain up again.
constexpr double kFar = 1000.0;

// The area that the offset's closed chains bound, holes taken out; -1 when
// they bound no valid region.
double boundedArea(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane) {
  // An invalid set of loops gives -1, which no expected area can match, not even the 0 of a region
  // that shrinks away.
  const std::optional<std::vector<TopoDS_Face>> faces = facesOfNestedLoops(closedChains(edges), plane);
  if (!faces) return -1.0;
  double area = 0.0;
  for (const TopoDS_Face& face : *faces) area += areaOf(face);
  return area;
}

// Integrates the arc length to 1e-12, since the ellipse test multiplies the result by the distance
// and compares areas to 1e-6.
double lengthOf(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve curve(edge);
  return GCPnts_AbscissaPoint::Length(curve, curve.FirstParameter(), curve.LastParameter(), 1e-12);
}

// The middle is taken in the parameter, not in arc length. That is enough for the side checks in
// expectOffsetOf, which need a point away from the curve's ends, where neighbouring curves meet.
gp_Pnt midpointOf(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve curve(edge);
  return curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
}

void expectInPlane(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane) {
  for (const TopoDS_Edge& edge : edges) {
    const BRepAdaptor_Curve curve(edge);
    // Ends and middle are sampled because a curved edge may have both ends in the plane and still
    // bulge out of it.
    for (const double t : {curve.FirstParameter(), (curve.FirstParameter() + curve.LastParameter()) / 2,
                           curve.LastParameter()})
      EXPECT_LT(plane.Distance(curve.Value(t)), 1e-9);
  }
}

// One row of the table. The distance may be negative, which turns the direction around. The types
// must list just the curve types that occur, because the whole map is compared: a type with a
// count of 0 would not equal a missing one, and an offset that vanishes needs an empty map.
struct OffsetCase {
  std::string name;
  std::function<std::vector<TopoDS_Edge>(const Sketch&)> draw;
  double directionU, directionV;  // where the direction point lies in the sketch
  double distance;
  double area;  // of the offset region
  std::map<GeomAbs_CurveType, int> types;
};
// GoogleTest finds this by its name and argument type and prints the case's name in messages in
// place of the raw bytes of the struct.
void PrintTo(const OffsetCase& offsetCase, std::ostream* os) { *os << offsetCase.name; }

class OffsetCases : public ::testing::TestWithParam<OffsetCase> {};

// Draws each case on two sketches. The direction point is given in sketch coordinates and mapped
// by the same sketch, so the expected area and curve types hold for both planes.
TEST_P(OffsetCases, BoundTheOffsetRegionWithSketchCurves) {
  const OffsetCase& c = GetParam();
  for (const Sketch& sketch : {xySketch(), tiltedSketch()}) {
    const std::vector<TopoDS_Edge> offset =
        offsetRegion(c.draw(sketch), sketch.plane, sketch.at(c.directionU, c.directionV), c.distance);
    // An expected area of 0 also demands that an empty offset counts as a valid set of no loops,
    // as boundedArea would otherwise return -1.
    EXPECT_NEAR(boundedArea(offset, sketch.plane), c.area, 1e-6);
    EXPECT_EQ(curveTypes(offset), c.types);
    expectInPlane(offset, sketch.plane);
    // The offset curves touch end to end: the sketch sees them as profiles.
    double profileArea = 0.0;
    // Only a lower bound holds here, because boundedRegions also returns the inside of a hole as a
    // region of its own. In HolesShrinkWhenTheRegionGrows the region measures about 8.10, while
    // the regions with both hole interiors add up to 4.2 * 2.2 = 9.24.
    for (const TopoDS_Face& face : boundedRegions(offset, sketch.plane)) profileArea += areaOf(face);
    EXPECT_GE(profileArea, c.area - 1e-6);
  }
}

const double d = 0.1;
// Four lines and nothing else also states that corners stay sharp: a rounded corner would add an
// arc to the map.
const std::map<GeomAbs_CurveType, int> kFourLines{{GeomAbs_Line, 4}};

INSTANTIATE_TEST_SUITE_P(
    Outlines, OffsetCases,
    ::testing::Values(
        OffsetCase{"RectangleGrowsWithSharpCorners", [](const Sketch& s) { return s.rectangle(0, 0, 4, 2); },
                   kFar, kFar, d, (4 + 2 * d) * (2 + 2 * d), kFourLines},
        OffsetCase{"RectangleShrinksTowardAnInnerPoint", [](const Sketch& s) { return s.rectangle(0, 0, 4, 2); },
                   1, 1, d, (4 - 2 * d) * (2 - 2 * d), kFourLines},
        OffsetCase{"NegativeDistanceOffsetsTheOtherWay", [](const Sketch& s) { return s.rectangle(0, 0, 4, 2); },
                   kFar, kFar, -d, (4 - 2 * d) * (2 - 2 * d), kFourLines},
        // A slot: straight at the left end, a half circle of radius 0.5 at the right.
        OffsetCase{"ArcStaysAnArc",
                   [](const Sketch& s) {
                     // The arc runs from (2, 0) to (2, 1) and meets both long sides tangentially,
                     // so its offset needs no extra piece there. Growing gives a 2.1 x 1.2
                     // rectangle and a half disc of radius 0.6, about 2.52 + 0.57 = 3.09.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 2, 0), s.arc(2, 0.5, 0.5, -kPi / 2, kPi / 2),
                                                     s.line(2, 1, 0, 1), s.line(0, 1, 0, 0)};
                   },
                   kFar, -kFar, d, (2 + d) * (1 + 2 * d) + kPi * (0.5 + d) * (0.5 + d) / 2,
                   {{GeomAbs_Line, 3}, {GeomAbs_Circle, 1}}},
        OffsetCase{"HolesShrinkWhenTheRegionGrows",
                   [](const Sketch& s) {
                     // Material grows into the holes: the square hole goes from side 1 to 0.8 and
                     // the round one from radius 0.5 to 0.4, leaving 9.24 - 0.64 - 0.50, about
                     // 8.10.
                     return joined(joined(s.rectangle(0, 0, 4, 2), s.rectangle(2.5, 0.5, 3.5, 1.5)),
                                   {s.circle(1, 1, 0.5)});
                   },
                   kFar, kFar, d,
                   (4 + 2 * d) * (2 + 2 * d) - (1 - 2 * d) * (1 - 2 * d) - kPi * (0.5 - d) * (0.5 - d),
                   {{GeomAbs_Line, 8}, {GeomAbs_Circle, 1}}},
        OffsetCase{"HoleSmallerThanTheDistanceVanishes",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), {s.circle(1, 1, 0.05)}); },
                   kFar, kFar, d, (4 + 2 * d) * (2 + 2 * d), kFourLines},
        OffsetCase{"PointInAHoleIsOutsideTheRegion",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), s.rectangle(1, 0.5, 3, 1.5)); },
                   2, 1, d, (4 + 2 * d) * (2 + 2 * d) - (2 - 2 * d) * (1 - 2 * d), {{GeomAbs_Line, 8}}},
        OffsetCase{"LoopsThatMeetMerge",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 1, 1), s.rectangle(1.1, 0, 2.1, 1)); },
                   kFar, kFar, d, (2.1 + 2 * d) * (1 + 2 * d), kFourLines},
        OffsetCase{"LoopsApartStayApart",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 1, 1), s.rectangle(2, 0, 3, 1)); },
                   kFar, kFar, d, 2 * (1 + 2 * d) * (1 + 2 * d), {{GeomAbs_Line, 8}}},
        OffsetCase{"LoneCircleGrows", [](const Sketch& s) { return std::vector<TopoDS_Edge>{s.circle(1, 1, 0.5)}; },
                   kFar, kFar, d, kPi * (0.5 + d) * (0.5 + d), {{GeomAbs_Circle, 1}}},
        OffsetCase{"LoneCircleShrinks",
                   [](const Sketch& s) { return std::vector<TopoDS_Edge>{s.circle(1, 1, 0.5)}; }, 1, 1, d,
                   kPi * (0.5 - d) * (0.5 - d), {{GeomAbs_Circle, 1}}},
        OffsetCase{"RegionShrinksAway", [](const Sketch& s) { return s.rectangle(0, 0, 4, 0.15); }, 1, 0.05, d, 0,
                   {}},
        OffsetCase{"OpenLeftoversAreIgnored",
                   [](const Sketch& s) { return joined(s.rectangle(0, 0, 4, 2), {s.line(5, 0, 6, 1)}); }, kFar,
                   kFar, d, (4 + 2 * d) * (2 + 2 * d), kFourLines},
        OffsetCase{"CornerOpenWithinTheJoinTolerance",
                   [](const Sketch& s) {
                     // The last line stops 1e-7 short of the first corner. The gap must count as
                     // closed, and the result must have four lines with no sliver between them.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 4, 0), s.line(4, 0, 4, 2), s.line(4, 2, 0, 2),
                                                     s.line(0, 2, 0, 1e-7)};
                   },
                   kFar, kFar, d, (4 + 2 * d) * (2 + 2 * d), kFourLines},
        OffsetCase{"NoClosedChain",
                   [](const Sketch& s) {
                     // Same outline with a gap of 1e-4, which is too wide to be joined. With no
                     // closed chain there is no region, and the answer is an empty offset.
                     return std::vector<TopoDS_Edge>{s.line(0, 0, 4, 0), s.line(4, 0, 4, 2), s.line(4, 2, 0, 2),
                                                     s.line(0, 2, 0, 1e-4)};
                   },
                   kFar, kFar, d, 0, {}}),
    [](const ::testing::TestParamInfo<OffsetCase>& param) { return param.param.name; });

// The point (1, 1, 50) hangs far above the sketch but projects to (1, 1) inside the rectangle, so
// the region must shrink to 3.8 x 1.8 = 6.84.
TEST(OffsetRegion, DirectionPointCountsByItsProjectionOntoThePlane) {
  const Sketch sketch = xySketch();
  const std::vector<TopoDS_Edge> offset =
      offsetRegion(sketch.rectangle(0, 0, 4, 2), sketch.plane, gp_Pnt(1, 1, 50), d);
  EXPECT_NEAR(boundedArea(offset, sketch.plane), (4 - 2 * d) * (2 - 2 * d), 1e-9);
}

TEST(OffsetRegion, CircleDrawnClockwiseGrowsOutward) {
  const Sketch sketch = xySketch();
  // The axis points along -Z, so the circle runs against the usual sense. Growth has to follow the
  // direction point and the nesting of loops, not the sense in which a curve was drawn.
  const TopoDS_Edge clockwise = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(1, 1, 0), -gp::DZ()), 0.5));
  for (const auto& edges :
       {std::vector<TopoDS_Edge>{clockwise}, joined(sketch.rectangle(0, 0, 4, 2), {clockwise})}) {
    const std::vector<TopoDS_Edge> offset = offsetRegion(edges, sketch.plane, gp_Pnt(kFar, kFar, 0), d);
    // Alone, the circle is the outline and grows to radius 0.6, about 1.13. Inside the rectangle
    // it is a hole and shrinks to radius 0.4, leaving about 9.24 - 0.50 = 8.74.
    const double expected = edges.size() == 1 ? kPi * (0.5 + d) * (0.5 + d)
                                              : (4 + 2 * d) * (2 + 2 * d) - kPi * (0.5 - d) * (0.5 - d);
    EXPECT_NEAR(boundedArea(offset, sketch.plane), expected, 1e-6) << edges.size();
  }
}

// An ellipse has no exact offset of its own type: the offset comes back as
// B-splines, with the area of a convex offset (area + perimeter d + pi d^2).
TEST(OffsetRegion, EllipseOffsetBecomesBSplines) {
  const Sketch sketch = xySketch();
  const TopoDS_Edge ellipse = sketch.ellipse(0, 0, 2, 1);
  const std::vector<TopoDS_Edge> offset = offsetRegion({ellipse}, sketch.plane, gp_Pnt(kFar, kFar, 0), d);
  ASSERT_FALSE(offset.empty());
  // Together with the size check below, this requires B-splines only, while leaving open how many
  // the offset is split into.
  EXPECT_EQ(curveTypes(offset).count(GeomAbs_BSplineCurve), 1u);
  EXPECT_EQ(curveTypes(offset).size(), 1u);
  // With semi-axes 2 and 1 the terms are about 6.283 + 0.969 + 0.031 = 7.283.
  EXPECT_NEAR(boundedArea(offset, sketch.plane), kPi * 2 + lengthOf(ellipse) * d + kPi * d * d, 1e-6);
}

// Every edge of the shape.
std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Edge> edges;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    edges.push_back(TopoDS::Edge(it.Current()));
  return edges;
}

// Gathers loose edges into one shape, so that a distance can be measured to the whole outline at
// once. MakeCompound has to come before the first Add.
TopoDS_Compound compoundOf(const std::vector<TopoDS_Edge>& edges) {
  TopoDS_Compound compound;
  BRep_Builder builder;
  builder.MakeCompound(compound);
  for (const TopoDS_Edge& edge : edges) builder.Add(compound, edge);
  return compound;
}

// Only TopAbs_IN counts, so a point within 1e-7 of a face's boundary is reported as not inside.
bool insideAny(const std::vector<TopoDS_Face>& faces, const gp_Pnt& point) {
  for (const TopoDS_Face& face : faces)
    if (BRepClass_FaceClassifier(face, point, 1e-7).State() == TopAbs_IN) return true;
  return false;
}

// An offset checked on its own terms, where no closed form gives its area:
// every new curve keeps the distance from the old outline at its nearest (up
// to the micrometre by which healing may move a free-form outline; offsets of
// free-form curves may also lie a little farther), the old outline lies
// inside the new region when growing and outside it when shrinking, and the
// area moves the same way.
void expectOffsetOf(const std::vector<TopoDS_Edge>& source, const std::vector<TopoDS_Edge>& offset,
                    const gp_Pln& plane, double distance, bool grows) {
  // ASSERT macros leave only this helper, not the calling test, so ShadowClearance still goes on
  // to its next direction after a failure here.
  ASSERT_FALSE(offset.empty());
  expectInPlane(offset, plane);
  const std::optional<std::vector<TopoDS_Face>> before = facesOfNestedLoops(closedChains(source), plane);
  const std::optional<std::vector<TopoDS_Face>> after = facesOfNestedLoops(closedChains(offset), plane);
  ASSERT_TRUE(before && after);
  const TopoDS_Compound outline = compoundOf(source);
  for (const TopoDS_Edge& edge : offset) {
    // Measures the smallest distance from this new curve to the whole old outline, holes included.
    // For a distance of 0.05 it must lie between 0.0499 and 0.051.
    BRepExtrema_DistShapeShape nearest(edge, outline);
    ASSERT_TRUE(nearest.IsDone());
    EXPECT_GE(nearest.Value(), distance - 1e-4);
    EXPECT_LE(nearest.Value(), distance * 1.02);
    EXPECT_EQ(insideAny(*before, midpointOf(edge)), !grows) << "offset curve on the wrong side";
  }
  // The reverse of the check above, made from the old curves. It catches a part of the outline
  // that the offset dropped, where the remaining new curves could still keep their distance.
  for (const TopoDS_Edge& edge : source)
    EXPECT_EQ(insideAny(*after, midpointOf(edge)), grows) << "old outline on the wrong side of the new one";
  double areaBefore = 0.0, areaAfter = 0.0;
  for (const TopoDS_Face& face : *before) areaBefore += areaOf(face);
  for (const TopoDS_Face& face : *after) areaAfter += areaOf(face);
  EXPECT_EQ(areaAfter > areaBefore, grows);
}

// A rectangle whose top is a wavy B-spline: free-form outlines on which the
// offset algorithm fails in its plain form.
std::vector<TopoDS_Edge> wavyTopRectangle(const Sketch& sketch) {
  // The array counts from 1, hence i + 1 below. The points run from (4, 3) to (0, 3), so the
  // spline continues the right side and ends where the left side starts.
  TColgp_Array1OfPnt points(1, 6);
  const double top[6][2] = {{4, 3}, {3.2, 2.78}, {2.4, 3.157}, {1.6, 3.175}, {0.8, 3.066}, {0, 3}};
  for (int i = 0; i < 6; ++i) points(i + 1) = sketch.at(top[i][0], top[i][1]);
  return {sketch.line(0, 0, 4, 0), sketch.line(4, 0, 4, 3),
          BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(points).Curve()), sketch.line(0, 3, 0, 0)};
}

TEST(OffsetRegion, FreeFormOutlineGrows) {
  const Sketch sketch = xySketch();
  const std::vector<TopoDS_Edge> outline = wavyTopRectangle(sketch);
  expectOffsetOf(outline, offsetRegion(outline, sketch.plane, gp_Pnt(kFar, kFar, 0), 0.05), sketch.plane,
                 0.05, true);
}

// Shrinking by more than the gaps between the holes: the holes merge with
// each other and the outline.
TEST(OffsetRegion, FreeFormOutlineWithHolesShrinks) {
  const Sketch sketch = xySketch();
  std::vector<TopoDS_Edge> outline = wavyTopRectangle(sketch);
  // The first entry spells out its type so that the list's element type can be deduced; the bare
  // braces after it follow suit. The first two centres are about 0.863 apart, which leaves a gap
  // of 0.295 between the circles, less than the 2 * 0.15 = 0.3 needed to keep them separate.
  for (const auto& [u, v, radius] : {std::array<double, 3>{0.818, 1.436, 0.274},
                                     {1.680, 1.395, 0.294},
                                     {2.437, 1.233, 0.178},
                                     {3.291, 1.494, 0.114}})
    outline.push_back(sketch.circle(u, v, radius));
  // The point (0.2, 0.2) lies inside the rectangle and outside the four circles, so it asks for
  // shrinking.
  expectOffsetOf(outline, offsetRegion(outline, sketch.plane, gp_Pnt(0.2, 0.2, 0), 0.15), sketch.plane, 0.15,
                 false);
}

// The real use: the shadow of a machined part grown by a clearance, for parts
// from outside seen along three axes.
class ShadowClearance : public ::testing::TestWithParam<const char*> {};

TEST_P(ShadowClearance, GrowsThePartOutlineByTheClearance) {
  const std::optional<std::vector<TopoDS_Shape>> solids =
      readStep(std::string(GRIPNESTS_TEST_DATA) + "/" + GetParam());
  ASSERT_TRUE(solids);
  // A file may hold several solids; one compound makes them cast a single shadow.
  TopoDS_Compound part;
  BRep_Builder builder;
  builder.MakeCompound(part);
  for (const TopoDS_Shape& solid : *solids) builder.Add(part, solid);
  Bnd_Box box;
  BRepBndLib::Add(part, box);
  const double clearance = 0.05;

  for (const gp_Dir& normal : {gp::DX(), gp::DY(), gp::DZ()}) {
    SCOPED_TRACE(::testing::Message() << "normal " << normal.X() << normal.Y() << normal.Z());
    // The plane passes one unit behind the box's lowest corner along the normal, so the whole part
    // lies on its positive side. For the X direction that is x = xmin - 1.
    const gp_Pln plane(gp_Ax3(box.CornerMin().Translated(-gp_Vec(normal)), normal));
    const std::optional<TopoDS_Compound> shadow = projectShadow(part, plane);
    ASSERT_TRUE(shadow);
    const std::vector<TopoDS_Edge> outline = edgesOf(*shadow);
    // The direction point is given in the plane's own coordinates, which keeps it in the plane and
    // far out for each of the three normals.
    expectOffsetOf(outline, offsetRegion(outline, plane, ElSLib::Value(1e5, 1e5, plane), clearance), plane,
                   clearance, true);
  }
}

// No name generator is passed, so the tests are numbered; the file names contain dots, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(Parts, ShadowClearance,
                         ::testing::Values("nist_ctc_01_asme1_rd.stp", "nist_ftc_10_asme1_rb.stp",
                                           "nist_ftc_11_asme1_rb.stp", "occt_screw.step",
                                           "trimesh_featuretype.STEP"));

}  // namespace
}  // namespace kernel::test
