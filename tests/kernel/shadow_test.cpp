// The shadow of a body on a plane: small solids whose shadow is known in
// closed form, checked for curve types, closed loops and covered area.
#include "kernel/shadow/shadow.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "shadow_checks.h"

namespace kernel {
namespace {

using shadow_checks::CurveCounts;
using shadow_checks::ShadowFacts;

// Closed-form areas are exact; the shadow's own curves are, too.
constexpr double kAreaTolerance = 1e-6;
constexpr double kFilletRadius = 0.5;
constexpr double kChamferDistance = 0.5;
constexpr double kHoleRadius = 0.5;
constexpr double kCrossHoleRadius = 0.4;

// A 4 x 3 x 2 block from the origin.
TopoDS_Shape block() { return BRepPrimAPI_MakeBox(4, 3, 2).Shape(); }

TopoDS_Shape blockWithHole() {
  const TopoDS_Shape hole =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2, 1.5, -1), gp_Dir(0, 0, 1)), kHoleRadius, 4).Shape();
  return BRepAlgoAPI_Cut(block(), hole).Shape();
}

// The block with a 2 x 3 x 1 step cut from the top of its far half in x: an L
// seen along y.
TopoDS_Shape steppedBlock() {
  return BRepAlgoAPI_Cut(block(), BRepPrimAPI_MakeBox(gp_Pnt(2, -1, 1), 3, 5, 2).Shape()).Shape();
}

// The edges of the block's top face (z = 2).
TopTools_IndexedMapOfShape topEdges(const TopoDS_Shape& solid) {
  TopTools_IndexedMapOfShape edges;
  for (TopExp_Explorer face(solid, TopAbs_FACE); face.More(); face.Next()) {
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face.Current(), properties);
    if (std::abs(properties.CentreOfMass().Z() - 2) < 1e-9)
      TopExp::MapShapes(face.Current(), TopAbs_EDGE, edges);
  }
  return edges;
}

TopoDS_Shape blockWithFilletedTop() {
  const TopoDS_Shape solid = block();
  BRepFilletAPI_MakeFillet fillet(solid);
  const TopTools_IndexedMapOfShape edges = topEdges(solid);
  for (int i = 1; i <= edges.Extent(); ++i) fillet.Add(kFilletRadius, TopoDS::Edge(edges(i)));
  return fillet.Shape();
}

TopoDS_Shape blockWithChamferedTop() {
  const TopoDS_Shape solid = block();
  BRepFilletAPI_MakeChamfer chamfer(solid);
  const TopTools_IndexedMapOfShape edges = topEdges(solid);
  for (int i = 1; i <= edges.Extent(); ++i) chamfer.Add(kChamferDistance, TopoDS::Edge(edges(i)));
  return chamfer.Shape();
}

TopoDS_Shape blockFilletedAllRound() {
  const TopoDS_Shape solid = block();
  BRepFilletAPI_MakeFillet fillet(solid);
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(solid, TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i) fillet.Add(kFilletRadius, TopoDS::Edge(edges(i)));
  return fillet.Shape();
}

// A shaft of radius 1 and length 4 along x, drilled through along z by a hole
// of radius 0.4 at x = 2.
TopoDS_Shape crossDrilledShaft() {
  const TopoDS_Shape shaft = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1, 4).Shape();
  const TopoDS_Shape hole =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2, 0, -2), gp_Dir(0, 0, 1)), kCrossHoleRadius, 4).Shape();
  return BRepAlgoAPI_Cut(shaft, hole).Shape();
}

// Seen across both axes, the hole eats notches out of the shaft's top and
// bottom: where it takes the whole chord, |z| > sqrt(1 - r^2 + s^2) for |s| < r
// (s = x - 2), under hyperbolas. Each notch is 2r less the integral of that.
double crossDrilledShaftSideArea() {
  const double r = kCrossHoleRadius, a2 = 1 - r * r;
  const auto primitive = [&](double s) {
    return 0.5 * s * std::sqrt(a2 + s * s) + 0.5 * a2 * std::log(s + std::sqrt(a2 + s * s));
  };
  return 8 - 2 * (2 * r - (primitive(r) - primitive(-r)));
}

// The block with a through slit 5e-6 cm wide: narrower than any feature.
TopoDS_Shape blockWithSlit() {
  return BRepAlgoAPI_Cut(block(), BRepPrimAPI_MakeBox(gp_Pnt(1, 1.5, -1), 2, 5e-6, 4).Shape()).Shape();
}

// The block with the far half of its y = 3 side set back by a step 5e-6 cm
// high: the step's edges seen along z are shorter than any feature, yet they
// join the two sides' outlines.
constexpr double kStepHeight = 5e-6;
TopoDS_Shape blockWithTinyStep() {
  return BRepAlgoAPI_Cut(block(), BRepPrimAPI_MakeBox(gp_Pnt(2, 3 - kStepHeight, -1), 3, 1, 4).Shape())
      .Shape();
}

// Radius 1, length 3, axis along `axis` from the origin.
TopoDS_Shape cylinderAlong(const gp_Dir& axis) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), axis), 1, 3).Shape();
}

TopoDS_Shape turned(const TopoDS_Shape& shape, const gp_Ax1& axis, double degrees) {
  gp_Trsf rotation;
  rotation.SetRotation(axis, degrees * M_PI / 180);
  return BRepBuilderAPI_Transform(shape, rotation, true).Shape();
}

TopoDS_Shape twoLumps() {
  TopoDS_Compound lumps;
  BRep_Builder builder;
  builder.MakeCompound(lumps);
  builder.Add(lumps, blockWithHole());
  builder.Add(lumps, BRepPrimAPI_MakeBox(gp_Pnt(6, 0, 0), 2, 2, 2).Shape());
  return lumps;
}

// Two blocks crossing in a plus sign: the lumps overlap in the shadow.
TopoDS_Shape crossingLumps() {
  TopoDS_Compound lumps;
  BRep_Builder builder;
  builder.MakeCompound(lumps);
  builder.Add(lumps, BRepPrimAPI_MakeBox(gp_Pnt(0, 1, 0), 4, 1, 1).Shape());
  builder.Add(lumps, BRepPrimAPI_MakeBox(gp_Pnt(1.5, 0, 2), 1, 3, 1).Shape());
  return lumps;
}

struct Case {
  std::string name;
  std::function<TopoDS_Shape()> shape;
  gp_Dir normal;
  double area;
  int faces;
  int loops;
  // Edges by curve type (lines, circles, ellipses, B-splines); B-splines
  // appear only where a case lists them.
  CurveCounts curves;
};

const double kPi = M_PI;
const double kSqrtHalf = std::sqrt(0.5);

// clang-format off
const Case kCases[] = {
    {"BlockWithHoleAlongZ", blockWithHole, gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius, 1, 2, {4, 1}},
    {"BlockWithHoleAlongX", blockWithHole, gp_Dir(1, 0, 0), 6, 1, 1, {4}},
    {"SteppedBlockAlongY", steppedBlock, gp_Dir(0, 1, 0), 6, 1, 1, {6}},
    {"SteppedBlockAlongZ", steppedBlock, gp_Dir(0, 0, -1), 12, 1, 1, {4}},
    {"FilletedTopAlongZ", blockWithFilletedTop, gp_Dir(0, 0, 1), 12, 1, 1, {4}},
    {"FilletedTopAlongX", blockWithFilletedTop, gp_Dir(1, 0, 0),
     6 - 2 * (1 - kPi / 4) * kFilletRadius * kFilletRadius, 1, 1, {4, 2}},
    {"ChamferedTopAlongZ", blockWithChamferedTop, gp_Dir(0, 0, 1), 12, 1, 1, {4}},
    {"ChamferedTopAlongY", blockWithChamferedTop, gp_Dir(0, 1, 0),
     8 - kChamferDistance * kChamferDistance, 1, 1, {6}},
    {"FilletedAllRoundAlongZ", blockFilletedAllRound, gp_Dir(0, 0, 1),
     12 - (4 - kPi) * kFilletRadius * kFilletRadius, 1, 1, {4, 4}},
    {"CylinderOnItsSide", [] { return cylinderAlong(gp_Dir(1, 0, 0)); }, gp_Dir(0, 0, 1), 6, 1, 1, {4}},
    {"CylinderAlongItsAxis", [] { return cylinderAlong(gp_Dir(1, 0, 0)); }, gp_Dir(-1, 0, 0), kPi, 1, 1,
     {0, 1}},
    {"CylinderAt45Degrees", [] { return cylinderAlong(gp_Dir(1, 0, 1)); }, gp_Dir(0, 0, 1),
     kPi * kSqrtHalf + 2 * 3 * kSqrtHalf, 1, 1, {2, 0, 2}},
    // Its outlines are the rulings where it turns away: a trapezoid.
    {"ConeOnItsSide", [] { return BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1, 0.5, 2).Shape(); },
     gp_Dir(0, 0, 1), (2 + 1) / 2.0 * 2, 1, 1, {4}},
    {"Sphere", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 1.5).Shape(); }, gp_Dir(0, 1, 0),
     kPi * 1.5 * 1.5, 1, 1, {0, 1}},
    // A sphere whose axis lies neither along nor across the view has no
    // outline among its iso-curves: hidden-line removal finds it.
    {"SphereTurnedObliquely", [] { return BRepPrimAPI_MakeSphere(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 1.5).Shape(); },
     gp_Dir(0, 0, 1), kPi * 1.5 * 1.5, 1, 1, {0, 1}},
    {"TorusAlongItsAxis", [] { return BRepPrimAPI_MakeTorus(2, 0.5).Shape(); }, gp_Dir(0, 0, 1),
     4 * kPi * 2 * 0.5, 1, 2, {0, 2}},
    // Across its axis a torus casts a stadium: its tube's top and bottom
    // circles seen edge-on, and two meridians.
    {"TorusOnItsSide", [] { return BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2, 0.5).Shape(); },
     gp_Dir(0, 0, 1), 4 * 2 * 0.5 + kPi * 0.5 * 0.5, 1, 1, {2, 2}},
    {"BlockTurned30Degrees", [] { return turned(blockWithHole(), gp_Ax1(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1)), 30); },
     gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius, 1, 2, {4, 1}},
    {"TwoLumps", twoLumps, gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius + 4, 2, 3, {8, 1}},
    {"CrossingLumps", crossingLumps, gp_Dir(0, 0, 1), 4 + 3 - 1, 1, 1, {12}},
    // The hole's edges are B-spline intersection curves: along the hole they
    // lie on its circle, along the shaft on the shaft's, across both they
    // project out and back onto one path and bound notches under hyperbolas.
    {"CrossDrilledShaftAlongTheHole", crossDrilledShaft, gp_Dir(0, 0, 1),
     8 - kPi * kCrossHoleRadius * kCrossHoleRadius, 1, 2, {4, 1}},
    {"CrossDrilledShaftAlongTheShaft", crossDrilledShaft, gp_Dir(1, 0, 0), kPi, 1, 1, {0, 1}},
    {"CrossDrilledShaftAcrossBoth", crossDrilledShaft, gp_Dir(0, 1, 0), crossDrilledShaftSideArea(), 1, 1,
     {6, 0, 0, 2}},
    {"SlitNarrowerThanAMicrometreIsNoHole", blockWithSlit, gp_Dir(0, 0, 1), 12, 1, 1, {4}},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ShadowOfSolid : public ::testing::TestWithParam<Case> {};

TEST_P(ShadowOfSolid, CoversTheExpectedRegionWithExactClosedLoops) {
  const Case& c = GetParam();
  const gp_Pln plane(gp_Pnt(0.3, -0.2, 0.1), c.normal);
  const std::optional<TopoDS_Compound> shadow = projectShadow(c.shape(), plane);
  ASSERT_TRUE(shadow);
  const ShadowFacts facts = shadow_checks::factsOf(*shadow, plane);
  shadow_checks::expectSound(facts);
  EXPECT_NEAR(facts.area, c.area, kAreaTolerance);
  EXPECT_EQ(facts.faces, c.faces);
  EXPECT_EQ(facts.loops, c.loops);
  EXPECT_EQ(facts.curves, c.curves);
}

INSTANTIATE_TEST_SUITE_P(Kernel, ShadowOfSolid, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& tested) { return tested.param.name; });

TEST(Shadow, IsTheSameOnEveryRun) {
  const TopoDS_Shape solid = blockFilletedAllRound();
  const gp_Pln plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const std::optional<TopoDS_Compound> first = projectShadow(solid, plane);
  const std::optional<TopoDS_Compound> second = projectShadow(solid, plane);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(shadow_checks::edgeSequence(*first), shadow_checks::edgeSequence(*second));
}

// A plane whose own frame is left-handed still has its loops wind about its
// normal.
TEST(Shadow, WindsAboutTheNormalOfALeftHandedPlane) {
  gp_Ax3 frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  frame.YReverse();
  ASSERT_FALSE(frame.Direct());
  const gp_Pln plane(frame);
  const std::optional<TopoDS_Compound> shadow = projectShadow(blockWithHole(), plane);
  ASSERT_TRUE(shadow);
  const ShadowFacts facts = shadow_checks::factsOf(*shadow, plane);
  shadow_checks::expectSound(facts);
  EXPECT_NEAR(facts.area, 12 - kPi * kHoleRadius * kHoleRadius, kAreaTolerance);
}

// The step's edges collapse, and the outlines on either side meet where they
// were: one closed loop, which stands off the true outline by no more than
// the step.
TEST(Shadow, JoinsTheSidesOfAStepShorterThanAnyFeature) {
  const gp_Pln plane(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(0, 0, 1));
  const std::optional<TopoDS_Compound> shadow = projectShadow(blockWithTinyStep(), plane);
  ASSERT_TRUE(shadow);
  const ShadowFacts facts = shadow_checks::factsOf(*shadow, plane);
  shadow_checks::expectSound(facts);
  EXPECT_EQ(facts.faces, 1);
  EXPECT_EQ(facts.loops, 1);
  EXPECT_EQ(facts.curves, CurveCounts{5});
  const double steppedSide = 2;
  EXPECT_NEAR(facts.area, 12 - steppedSide * kStepHeight, steppedSide * kStepHeight);
}

// An edge with no 3D curve cannot be projected: no shadow rather than one
// that may miss a boundary.
TEST(Shadow, IsRefusedForAnEdgeWithoutCurve) {
  const TopoDS_Shape solid = BRepBuilderAPI_Copy(block()).Shape();
  TopExp_Explorer edge(solid, TopAbs_EDGE);
  BRep_Builder().UpdateEdge(TopoDS::Edge(edge.Current()), Handle(Geom_Curve)(), TopLoc_Location(),
                            Precision::Confusion());
  EXPECT_FALSE(projectShadow(solid, gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
}

TEST(Shadow, OfNothingIsEmpty) {
  TopoDS_Compound nothing;
  BRep_Builder().MakeCompound(nothing);
  const std::optional<TopoDS_Compound> shadow =
      projectShadow(nothing, gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  ASSERT_TRUE(shadow);
  EXPECT_FALSE(TopExp_Explorer(*shadow, TopAbs_FACE).More());
}

}  // namespace
}  // namespace kernel
