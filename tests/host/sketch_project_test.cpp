// Projection of bodies into a sketch: the outline of the body's shadow along
// the sketch's normal as exact sketch curves in closed loops that share
// their points, whose profiles cover the shadow.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <functional>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::testing::FaultScope;

TopoDS_Shape box(double x, double y, double z, double dx, double dy, double dz) {
  return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape();
}

// The box's edges whose two ends lie at heights selected by `pick`.
template <class Maker>
TopoDS_Shape roundOrBevel(const TopoDS_Shape& solid, double size, std::function<bool(double, double)> pick) {
  Maker maker(solid);
  for (TopExp_Explorer it(solid, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
    TopoDS_Vertex a, b;
    TopExp::Vertices(edge, a, b);
    if (pick(BRep_Tool::Pnt(a).Z(), BRep_Tool::Pnt(b).Z())) maker.Add(size, edge);
  }
  return maker.Shape();
}

bool topEdge(double za, double zb) { return za > 1.5 && zb > 1.5; }
bool verticalEdge(double za, double zb) { return std::abs(za - zb) > 1e-9; }

struct ProjectionCase {
  const char* name;
  std::function<TopoDS_Shape()> shape;
  std::map<std::string, int> kinds;
  std::vector<double> profileAreas;  // ascending; a hole is a profile too
};

class SketchProjectionTest : public SketchTest {
 protected:
  // A sketch at this height whose normal points down, made on the bottom
  // face of a helper block.
  Ptr<Sketch> sketchFacingDown(double height) {
    return sketchOn(faceFacing(addBox(1, 1, 1, -500, -500, height), 0, 0, -1));
  }
};

TEST_F(SketchProjectionTest, ShadowOutlinesOfMachinedParts) {
  const double holeRadius = 0.5, filletRadius = 0.4;
  const ProjectionCase cases[] = {
      {"box with a vertical through-hole",
       [&] {
         return BRepAlgoAPI_Cut(
                    box(0, 0, 0, 4, 3, 2),
                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2, 1.5, -1), gp::DZ()), holeRadius, 4).Shape())
             .Shape();
       },
       {{"SketchLine", 4}, {"SketchCircle", 1}},
       {kPi * holeRadius * holeRadius, 12 - kPi * holeRadius * holeRadius}},
      {"stepped L-block",
       [] { return BRepAlgoAPI_Fuse(box(0, 0, 0, 4, 1, 1), box(0, 0, 0, 1, 3, 2)).Shape(); },
       {{"SketchLine", 6}},
       {6.0}},
      {"block with filleted top edges",
       [&] { return roundOrBevel<BRepFilletAPI_MakeFillet>(box(0, 0, 0, 4, 3, 2), filletRadius, topEdge); },
       {{"SketchLine", 4}},
       {12.0}},
      {"block with chamfered top edges",
       [&] { return roundOrBevel<BRepFilletAPI_MakeChamfer>(box(0, 0, 0, 4, 3, 2), filletRadius, topEdge); },
       {{"SketchLine", 4}},
       {12.0}},
      {"block with filleted vertical edges",
       [&] {
         return roundOrBevel<BRepFilletAPI_MakeFillet>(box(0, 0, 0, 4, 3, 2), filletRadius, verticalEdge);
       },
       {{"SketchLine", 4}, {"SketchArc", 4}},
       {12.0 - (4.0 - kPi) * filletRadius * filletRadius}},
      {"cylinder lying on its side",
       [] { return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 1, 1), gp::DX()), 1.0, 3.0).Shape(); },
       {{"SketchLine", 4}},
       {6.0}},
      {"block turned 30 degrees about the normal",
       [] {
         gp_Trsf turn;
         turn.SetRotation(gp_Ax1(gp_Pnt(1, 1, 0), gp::DZ()), kPi / 6);
         return box(0, 0, 0, 4, 3, 1).Moved(turn);
       },
       {{"SketchLine", 4}},
       {12.0}},
      {"two lumps",
       [] {
         TopoDS_Compound lumps;
         BRep_Builder builder;
         builder.MakeCompound(lumps);
         builder.Add(lumps, box(0, 0, 0, 1, 1, 1));
         builder.Add(lumps, box(3, 0, 0, 2, 1, 1));
         return lumps;
       },
       {{"SketchLine", 8}},
       {1.0, 2.0}},
  };
  for (const ProjectionCase& c : cases) {
    Ptr<BRepBody> body = adsk::testing::addBody(c.shape());
    // Below the part looking up, and above it looking down: one shadow.
    for (Ptr<Sketch> sketch : {sketchAtHeight(-1.0), sketchFacingDown(5.0)}) {
      SCOPED_TRACE(c.name);
      Ptr<ObjectCollection> curves = sketch->project(body);
      ASSERT_TRUE(curves);
      EXPECT_EQ(curves->count(), sketch->sketchCurves()->count());
      EXPECT_EQ(kindsOf(curves), c.kinds);
      EXPECT_TRUE(loopsAreClosed(curves));
      std::vector<double> areas = profileAreas(sketch);
      std::sort(areas.begin(), areas.end());
      ASSERT_EQ(areas.size(), c.profileAreas.size());
      for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.profileAreas[i], 1e-7);
    }
  }
}

TEST_F(SketchProjectionTest, CurvesAreInSketchCoordinates) {
  Ptr<BRepBody> body = adsk::testing::addBody(
      BRepAlgoAPI_Cut(box(0, 0, 0, 4, 3, 2),
                      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3, 1, -1), gp::DZ()), 0.5, 4).Shape())
          .Shape());
  // Looking down from z = 5 the sketch's y axis runs against the model's.
  Ptr<Sketch> sketch = sketchFacingDown(5.0);
  sketch->project(body);
  Ptr<SketchCircle> hole = sketch->sketchCurves()->sketchCircles()->item(0);
  ASSERT_TRUE(hole);
  Ptr<Point3D> center = sketch->sketchToModelSpace(hole->geometry()->center());
  EXPECT_TRUE(center->isEqualToByTolerance(Point3D::create(3, 1, 5), 1e-9));
  EXPECT_NEAR(hole->geometry()->radius(), 0.5, 1e-12);
  EXPECT_NEAR(hole->geometry()->center()->z(), 0.0, 1e-12);
}

// The shadow's edges meet only within their vertex tolerance (here a line
// and a spline end 4e-5 apart); the sketch's curves must end exactly at the
// points they share, or walking the outline finds it open.
TEST_F(SketchProjectionTest, RealPartOutlinesJoinAtTheirPoints) {
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  ASSERT_TRUE(importer->importToTarget(
      importer->createSTEPImportOptions(GRIPNESTS_TEST_DATA "/nist_ftc_10_asme1_rb.stp"), root()));
  Ptr<BRepBody> part = root()->bRepBodies()->item(0);
  Ptr<Sketch> sketch = sketchOn(faceFacing(addBox(1, 1, 1, 5000, 5000, 5000), 0, 0, 1));
  Ptr<ObjectCollection> outline = sketch->project(part);
  ASSERT_TRUE(outline);
  EXPECT_EQ(kindsOf(outline),
            (std::map<std::string, int>{
                {"SketchArc", 14}, {"SketchCircle", 4}, {"SketchFixedSpline", 1}, {"SketchLine", 13}}));
  EXPECT_TRUE(loopsAreClosed(outline));
  EXPECT_EQ(sketch->profiles()->count(), 5u);
  Ptr<ObjectCollection> grown = sketch->offset(outline, at(1e5, 1e5), 0.05);
  ASSERT_TRUE(grown);
  EXPECT_EQ(grown->count(), outline->count());
  EXPECT_TRUE(loopsAreClosed(grown));
}

TEST_F(SketchProjectionTest, Refusals) {
  Ptr<Sketch> sketch = sketchAtHeight(-1.0);
  Ptr<BRepBody> body = addBox(1, 1, 1);
  {
    FaultScope fault("Sketch::project");
    EXPECT_FALSE(sketch->project(body));
  }
  EXPECT_FALSE(sketch->project(sketch));
  EXPECT_FALSE(sketch->project(nullptr));
  ASSERT_TRUE(body->deleteMe());
  EXPECT_FALSE(sketch->project(body));
  EXPECT_EQ(sketch->sketchCurves()->count(), 0u);
}

}  // namespace
}  // namespace sketch_test
