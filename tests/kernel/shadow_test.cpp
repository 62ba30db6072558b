// The shadow of a body on a plane: small solids whose shadow is known in
// closed form, checked for curve types, closed loops and covered area.
#include "kernel/shadow.h"

#include "shadow_checks.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kernel {
namespace {

using shadow_checks::CurveCounts;
using shadow_checks::ShadowFacts;

// Closed-form areas are exact; the shadow's own curves are, too.
constexpr double kAreaTolerance = 1e-6;
constexpr double kFilletRadius = 0.5;
constexpr double kChamferDistance = 0.5;
constexpr double kHoleRadius = 0.5;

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

const Case kCases[] = {
    {"BlockWithHoleAlongZ", blockWithHole, gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius, 1, 2,
     {4, 1}},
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
    {"CylinderOnItsSide", [] { return cylinderAlong(gp_Dir(1, 0, 0)); }, gp_Dir(0, 0, 1), 6, 1, 1,
     {4}},
    {"CylinderAlongItsAxis", [] { return cylinderAlong(gp_Dir(1, 0, 0)); }, gp_Dir(-1, 0, 0), kPi, 1, 1,
     {0, 1}},
    {"CylinderAt45Degrees", [] { return cylinderAlong(gp_Dir(1, 0, 1)); }, gp_Dir(0, 0, 1),
     kPi * kSqrtHalf + 2 * 3 * kSqrtHalf, 1, 1, {2, 0, 2}},
    {"Sphere", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 1.5).Shape(); }, gp_Dir(0, 1, 0),
     kPi * 1.5 * 1.5, 1, 1, {0, 1}},
    {"TorusAlongItsAxis", [] { return BRepPrimAPI_MakeTorus(2, 0.5).Shape(); }, gp_Dir(0, 0, 1),
     4 * kPi * 2 * 0.5, 1, 2, {0, 2}},
    {"BlockTurned30Degrees", [] { return turned(blockWithHole(), gp_Ax1(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1)), 30); },
     gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius, 1, 2, {4, 1}},
    {"TwoLumps", twoLumps, gp_Dir(0, 0, 1), 12 - kPi * kHoleRadius * kHoleRadius + 4, 2, 3,
     {8, 1}},
    {"CrossingLumps", crossingLumps, gp_Dir(0, 0, 1), 4 + 3 - 1, 1, 1, {12}},
};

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
