// Extrusions of sketch regions and the booleans that combine solids.
#include "kernel/solids.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/regions.h"
#include "kernel/surface_properties.h"
#include "sketch_fixture.h"

namespace kernel::test {
namespace {

int solidCount(const TopoDS_Shape& shape) {
  int count = 0;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) ++count;
  return count;
}

// The extent of the shape along a direction through the origin.
std::pair<double, double> extentAlong(const TopoDS_Shape& shape, const gp_Dir& direction) {
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, false, false);
  double xmin, ymin, zmin, xmax, ymax, zmax;
  box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
  double low = 1e100, high = -1e100;
  for (const double x : {xmin, xmax})
    for (const double y : {ymin, ymax})
      for (const double z : {zmin, zmax}) {
        const double along = gp_Vec(x, y, z).Dot(gp_Vec(direction));
        low = std::min(low, along);
        high = std::max(high, along);
      }
  return {low, high};
}

TopoDS_Face rectangleFace(const Sketch& sketch, double u0, double v0, double u1, double v1) {
  BRepBuilderAPI_MakeWire wire;
  for (const TopoDS_Edge& edge : sketch.rectangle(u0, v0, u1, v1)) wire.Add(edge);
  return BRepBuilderAPI_MakeFace(sketch.plane, wire.Wire(), true);
}

struct SweepCase {
  const char* name;
  double sideOne, sideTwo;
  double low, high;  // expected extent along the normal
};

TEST(ExtrudeRegions, SweepsBySidesAlongTheNormal) {
  const Sketch sketch = xySketch();
  const TopoDS_Face face = rectangleFace(sketch, 0, 0, 2, 1);
  for (const SweepCase& c :
       {SweepCase{"one side", 3, 0, 0, 3}, SweepCase{"negative side", -3, 0, -3, 0},
        SweepCase{"two sides", 2, 1, -1, 2}, SweepCase{"negative second side", 2, -1, 0, 2},
        SweepCase{"both against the normal", -1, 2, -2, 0}}) {
    const std::vector<TopoDS_Solid> solids = extrudeRegions({face}, gp::DZ(), c.sideOne, c.sideTwo);
    ASSERT_EQ(solids.size(), 1u) << c.name;
    EXPECT_TRUE(BRepCheck_Analyzer(solids[0]).IsValid()) << c.name;
    EXPECT_NEAR(volumeOf(solids[0]), 2 * (c.high - c.low), 1e-9) << c.name;
    const auto [low, high] = extentAlong(solids[0], gp::DZ());
    EXPECT_NEAR(low, c.low, 1e-9) << c.name;
    EXPECT_NEAR(high, c.high, 1e-9) << c.name;
  }
  EXPECT_TRUE(extrudeRegions({face}, gp::DZ(), 0, 0).empty());
  EXPECT_TRUE(extrudeRegions({}, gp::DZ(), 1, 0).empty());
}

// The profiles of a sketch, as a host extrusion receives them: pieces of one
// outline make one body, separate outlines stay separate bodies.
TEST(ExtrudeRegions, FusesTouchingProfilesIntoOneSolid) {
  const Sketch sketch = tiltedSketch();
  const std::vector<TopoDS_Edge> edges =
      joined(joined(sketch.rectangle(0, 0, 2, 2), sketch.rectangle(1, 1, 3, 3)),
             joined(sketch.rectangle(5, 0, 6, 1), {sketch.circle(5.5, 0.5, 0.25)}));
  const std::vector<TopoDS_Face> profiles = boundedRegions(edges, sketch.plane);
  ASSERT_EQ(profiles.size(), 5u);
  const std::vector<TopoDS_Solid> solids = extrudeRegions(profiles, sketch.plane.Axis().Direction(), 0.5, 0);
  ASSERT_EQ(solids.size(), 2u);
  for (const TopoDS_Solid& solid : solids) {
    EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
    const double volume = volumeOf(solid);
    int faces = 0;
    for (TopExp_Explorer it(solid, TopAbs_FACE); it.More(); it.Next()) ++faces;
    // The prism of the united outline, with no inner faces left behind: the
    // square with its disc has four sides and two caps, the overlap's three
    // profiles eight sides and two caps.
    if (std::abs(volume - 1 * 0.5) < 1e-9) {
      EXPECT_EQ(faces, 6);
      continue;
    }
    EXPECT_NEAR(volume, 7 * 0.5, 1e-9);
    EXPECT_EQ(faces, 10);
  }
}

TEST(IntersectSolids, KeepsEachConnectedPieceOfTheCommonPart) {
  const TopoDS_Shape body = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 1).Shape();
  const Sketch sketch = xySketch();
  // Two overlapping tools in one corner, one in the other: two pieces.
  const std::vector<TopoDS_Solid> tools =
      joined(joined(extrudeRegions({rectangleFace(sketch, -1, -1, 2, 2)}, gp::DZ(), 3, 1),
                    extrudeRegions({rectangleFace(sketch, 1, 1, 3, 3)}, gp::DZ(), 3, 1)),
             extrudeRegions({rectangleFace(sketch, 8, 8, 12, 12)}, gp::DZ(), 0.5, 0));
  ASSERT_EQ(tools.size(), 3u);
  const std::vector<TopoDS_Solid> common = intersectSolids(body, tools);
  ASSERT_EQ(common.size(), 2u);
  std::vector<double> volumes{volumeOf(common[0]), volumeOf(common[1])};
  std::sort(volumes.begin(), volumes.end());
  EXPECT_NEAR(volumes[0], 2 * 2 * 0.5, 1e-9);        // corner at (8..10, 8..10), z 0..0.5
  EXPECT_NEAR(volumes[1], (4 + 4 - 1) * 1.0, 1e-9);  // union of the overlapping pair inside the box
  EXPECT_TRUE(
      intersectSolids(body, extrudeRegions({rectangleFace(sketch, 20, 20, 21, 21)}, gp::DZ(), 1, 0)).empty());
}

TEST(CutSolids, RemovesTheUnionOfAllToolsAtOnce) {
  const TopoDS_Shape target = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 4, 2).Shape();
  const Sketch sketch = xySketch();
  // Two overlapping tools that together cut the block in two, and one inside.
  const std::vector<TopoDS_Solid> slot =
      joined(extrudeRegions({rectangleFace(sketch, 4, -1, 5, 3)}, gp::DZ(), 3, 1),
             extrudeRegions({rectangleFace(sketch, 4.5, 2, 6, 5)}, gp::DZ(), 3, 1));
  const std::vector<TopoDS_Solid> pocket =
      extrudeRegions({rectangleFace(sketch, 1, 1, 2, 2)}, gp::DZ(), 1, 0);
  std::vector<TopoDS_Shape> tools(slot.begin(), slot.end());
  tools.push_back(pocket.front());
  const double toolVolume = volumeOf(tools[0]);

  const std::optional<TopoDS_Shape> cut = cutSolids(target, tools);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(BRepCheck_Analyzer(*cut).IsValid());
  EXPECT_EQ(solidCount(*cut), 2);
  const double slotInside = (1 * 3 + 1.5 * 2 - 0.5 * 1) * 2;  // both tools within the block, overlap once
  EXPECT_NEAR(volumeOf(*cut), 10 * 4 * 2 - slotInside - 1, 1e-9);
  EXPECT_NEAR(volumeOf(tools[0]), toolVolume, 1e-12);

  const std::optional<TopoDS_Shape> untouched = cutSolids(target, {});
  ASSERT_TRUE(untouched);
  EXPECT_NEAR(volumeOf(*untouched), 80, 1e-9);
}

// Layers as a multilevel pocket makes them: square prisms about one axis,
// each wider and beginning higher than the one before, all reaching above
// the target, so that every pair overlaps.
TEST(CutSolids, RemovesExactlyWhatManyOverlappingToolsShare) {
  const double top = 6;
  const TopoDS_Shape target = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 20, 20, top).Shape();
  constexpr int kLayers = 60;
  const auto halfWidth = [](int layer) { return 2 + 0.1 * layer; };
  const auto bottom = [](int layer) { return 1 + 0.07 * layer; };
  std::vector<TopoDS_Shape> tools;
  double due = 0;  // at each height, the widest layer begun below it
  for (int layer = 0; layer < kLayers; ++layer) {
    const double h = halfWidth(layer);
    tools.push_back(
        BRepPrimAPI_MakeBox(gp_Pnt(10 - h, 10 - h, bottom(layer)), 2 * h, 2 * h, 7 - bottom(layer)));
    const double upTo = layer + 1 < kLayers ? bottom(layer + 1) : top;
    due += 4 * h * h * (upTo - bottom(layer));
  }
  const double firstToolVolume = volumeOf(tools[0]);

  const std::optional<TopoDS_Shape> cut = cutSolids(target, tools);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(BRepCheck_Analyzer(*cut).IsValid());
  EXPECT_EQ(solidCount(*cut), 1);
  EXPECT_NEAR(volumeOf(target) - volumeOf(*cut), due, 1e-9 * due);
  EXPECT_NEAR(volumeOf(tools[0]), firstToolVolume, 1e-12);

  std::vector<TopoDS_Solid> toolSolids;
  for (const TopoDS_Shape& tool : tools) toolSolids.push_back(TopoDS::Solid(tool));
  const std::vector<TopoDS_Solid> common = intersectSolids(target, toolSolids);
  ASSERT_EQ(common.size(), 1u);
  EXPECT_TRUE(BRepCheck_Analyzer(common[0]).IsValid());
  EXPECT_NEAR(volumeOf(common[0]), due, 1e-9 * due);
}

// Tools apart from the target, beside it or far off, change nothing: the
// cut by them alone gives the target itself, and among others they alter
// neither the result nor themselves.
TEST(CutSolids, LeavesToolsApartFromTheTargetAlone) {
  const TopoDS_Shape target = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 2).Shape();
  const std::vector<TopoDS_Shape> apart{BRepPrimAPI_MakeBox(gp_Pnt(10.5, 0, 0), 2, 10, 2).Shape(),
                                        BRepPrimAPI_MakeBox(gp_Pnt(100, 100, 100), 1, 1, 1).Shape()};
  const std::optional<TopoDS_Shape> byApart = cutSolids(target, apart);
  ASSERT_TRUE(byApart);
  EXPECT_TRUE(byApart->IsSame(target));

  std::vector<TopoDS_Shape> tools = apart;
  tools.push_back(BRepPrimAPI_MakeBox(gp_Pnt(8, 8, -1), 4, 4, 4).Shape());
  const std::optional<TopoDS_Shape> cut = cutSolids(target, tools);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(BRepCheck_Analyzer(*cut).IsValid());
  EXPECT_NEAR(volumeOf(*cut), 200 - 2 * 2 * 2, 1e-9);
  for (const TopoDS_Shape& tool : apart) {
    int faces = 0;
    for (TopExp_Explorer it(tool, TopAbs_FACE); it.More(); it.Next()) ++faces;
    EXPECT_EQ(faces, 6);
  }
  EXPECT_NEAR(volumeOf(apart[0]), 2 * 10 * 2, 1e-12);
}

TopoDS_Shape fixture(const std::string& name) {
  TopoDS_Shape shape;
  BRep_Builder builder;
  BRepTools::Read(shape, (std::string(GRIPNESTS_TEST_DATA) + "/multi_tool_cut/" + name).c_str(), builder);
  return shape;
}

// Two tools sharing most of their faces, where one plain boolean removes a
// thirtieth of what is due without an error: the checked cut removes the
// right volume, or refuses.
TEST(CutSolids, RemovesWhatTheToolsShareOrRefuses) {
  const TopoDS_Shape jaw = fixture("jaw2_uncut.brep");
  const std::vector<TopoDS_Shape> tools{fixture("tool0.brep"), fixture("tool1.brep")};
  ASSERT_FALSE(jaw.IsNull() || tools[0].IsNull() || tools[1].IsNull());
  const double due = 35846.07;  // the volume the jaw shares with the fused tools
  const std::optional<TopoDS_Shape> cut = cutSolids(jaw, tools);
  if (!cut) GTEST_SKIP() << "the cut refused";
  EXPECT_TRUE(BRepCheck_Analyzer(*cut).IsValid());
  EXPECT_NEAR(volumeOf(jaw) - volumeOf(*cut), due, 1e-6 * due);
}

// A layer's prism swept along z from an outline with B-spline pieces, cut by
// a box up to a height within it: OCCT's volume integration goes astray on
// such swept faces (by over a percent), so a check by volumes refused every
// cut of them. The prism and what the cut leaves of it measure right, and the
// cut removes the box's share of the prism.
TEST(CutSolids, RemovesBoxesFromPrismsOfBSplineOutlines) {
  const TopoDS_Shape prism = fixture("layer_prism.brep");
  ASSERT_FALSE(prism.IsNull());
  const double prismVolume = 90.8164;  // integrated over a fine mesh
  const auto [bottom, top] = extentAlong(prism, gp::DZ());
  const double height = 2.5;
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(-2, -4, 0), gp_Pnt(7, 4, height)).Shape();
  const std::optional<TopoDS_Shape> cut = cutSolids(prism, {box});
  ASSERT_TRUE(cut);
  EXPECT_TRUE(BRepCheck_Analyzer(*cut).IsValid());
  EXPECT_NEAR(solidVolume(prism), prismVolume, 1e-5 * prismVolume);
  EXPECT_NEAR(solidVolume(*cut), prismVolume * (top - height) / (top - bottom), 1e-5 * prismVolume);
}

}  // namespace
}  // namespace kernel::test
