// A whole pocket through the host: a part projected into a sketch, its
// outline offset by a clearance, extruded to the part's height and cut from
// a block beside the part. The cut block must not overlap the part, stand
// the clearance off it, and have lost exactly the pocket's volume.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

double volumeOfShape(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

class PocketTest : public SketchTest {};

TEST_F(PocketTest, CutsAPocketThatClearsThePart) {
  const double height = 2.0, clearance = 0.05;
  // An L-block with a vertical through-hole in its foot.
  const TopoDS_Shape l =
      BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(4, 1, height).Shape(), BRepPrimAPI_MakeBox(1, 3, height).Shape())
          .Shape();
  Ptr<BRepBody> part = adsk::testing::addBody(
      BRepAlgoAPI_Cut(l, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2.5, 0.5, -1), gp::DZ()), 0.3, 4).Shape())
          .Shape());
  Ptr<BRepBody> block = addBox(4, 3, height, 2, -1, 0);
  const TopoDS_Shape blockBefore = adsk::testing::shapeOf(block);

  Ptr<Sketch> sketch = sketchAtHeight(0.0);
  Ptr<ObjectCollection> outline = sketch->project(part);
  ASSERT_TRUE(outline);
  ASSERT_TRUE(sketch->offset(outline, at(1000, 1000), clearance));
  for (size_t i = 0; i < outline->count(); ++i) ASSERT_TRUE(Ptr<SketchCurve>(outline->item(i))->deleteMe());

  Ptr<ObjectCollection> profiles = ObjectCollection::create();
  for (size_t i = 0; i < sketch->profiles()->count(); ++i) profiles->add(sketch->profiles()->item(i));
  Ptr<ExtrudeFeatures> extrudes = root()->features()->extrudeFeatures();
  Ptr<ExtrudeFeatureInput> input = extrudes->createInput(profiles, NewBodyFeatureOperation);
  ASSERT_TRUE(
      input->setOneSideExtent(DistanceExtentDefinition::create(adsk::core::ValueInput::createByReal(height)),
                              PositiveExtentDirection));
  Ptr<BRepBodies> pocket = extrudes->add(input)->bodies();
  ASSERT_EQ(pocket->count(), 1u);
  const double pocketInBlock =
      volumeOfShape(BRepAlgoAPI_Common(blockBefore, adsk::testing::shapeOf(pocket->item(0))).Shape());

  Ptr<CombineFeatureInput> cut = root()->features()->combineFeatures()->createInput(block, [&] {
    Ptr<ObjectCollection> tools = ObjectCollection::create();
    tools->add(pocket->item(0));
    return tools;
  }());
  ASSERT_TRUE(cut->operation(CutFeatureOperation));
  ASSERT_TRUE(root()->features()->combineFeatures()->add(cut));

  const TopoDS_Shape jaw = adsk::testing::shapeOf(block);
  EXPECT_LT(volumeOfShape(BRepAlgoAPI_Common(jaw, adsk::testing::shapeOf(part)).Shape()), 1e-6);
  EXPECT_NEAR(volumeOfShape(blockBefore) - volumeOfShape(jaw), pocketInBlock, 1e-7);
  EXPECT_GT(pocketInBlock, 2.0);
  BRepExtrema_DistShapeShape gap(jaw, adsk::testing::shapeOf(part));
  ASSERT_TRUE(gap.IsDone());
  EXPECT_NEAR(gap.Value(), clearance, 1e-7);
}

}  // namespace
}  // namespace sketch_test
