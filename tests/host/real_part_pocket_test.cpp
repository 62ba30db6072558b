// A pocket for a real machined part (a STEP file made outside this project)
// through the host, in a direction where the part's shadow once could not be
// computed (nist_ctc_05 along x and y, nist_ctc_02 along z): the part projected into a sketch below it, the
// outline offset by a clearance, its profiles extruded through the part and cut from a block around it. The
// cut block must share no volume with the part.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <string>
#include <tuple>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

// The pocket's clearance (cm), and how far (cm) the block and the extrusion
// reach past the part.
constexpr double kClearance = 0.05;
constexpr double kMargin = 1.0;

double volumeOfShape(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

using PartAlongAxis = std::tuple<const char*, int>;

class RealPartPocket : public SketchTest, public ::testing::WithParamInterface<PartAlongAxis> {};

TEST_P(RealPartPocket, ClearsThePart) {
  const auto [file, axis] = GetParam();
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  ASSERT_TRUE(importer->importToTarget(
      importer->createSTEPImportOptions(std::string(GRIPNESTS_TEST_DATA) + "/" + file), root()));
  // The part is the largest body of the file.
  Ptr<BRepBody> part;
  for (size_t i = 0; i < root()->bRepBodies()->count(); ++i) {
    Ptr<BRepBody> body = root()->bRepBodies()->item(i);
    if (!part || volumeOf(body) > volumeOf(part)) part = body;
  }
  ASSERT_TRUE(part);
  Bnd_Box box;
  BRepBndLib::Add(adsk::testing::shapeOf(part), box);
  const gp_Pnt low = box.CornerMin(), high = box.CornerMax();
  double along[3] = {0, 0, 0};
  along[axis] = 1;
  // The sketch lies on the face of a helper block below the part along the
  // axis, facing the part.
  gp_XYZ corner = low.XYZ() - gp_XYZ(kMargin, kMargin, kMargin);
  corner.SetCoord(axis + 1, low.Coord(axis + 1) - kMargin - 1);
  Ptr<BRepBody> helper = addBox(1, 1, 1, corner.X(), corner.Y(), corner.Z());
  Ptr<Sketch> sketch = sketchOn(faceFacing(helper, along[0], along[1], along[2]));

  Ptr<ObjectCollection> outline = sketch->project(part);
  ASSERT_TRUE(outline);
  EXPECT_TRUE(loopsAreClosed(outline));
  ASSERT_TRUE(sketch->offset(outline, Point3D::create(1e4, 1e4, 0), kClearance));
  for (size_t i = 0; i < outline->count(); ++i) ASSERT_TRUE(Ptr<SketchCurve>(outline->item(i))->deleteMe());
  ASSERT_GT(sketch->profiles()->count(), 0u);

  Ptr<ObjectCollection> profiles = ObjectCollection::create();
  for (size_t i = 0; i < sketch->profiles()->count(); ++i) profiles->add(sketch->profiles()->item(i));
  Ptr<ExtrudeFeatures> extrudes = root()->features()->extrudeFeatures();
  Ptr<ExtrudeFeatureInput> input = extrudes->createInput(profiles, NewBodyFeatureOperation);
  const double reach = high.Coord(axis + 1) - low.Coord(axis + 1) + 3 * kMargin;
  ASSERT_TRUE(
      input->setOneSideExtent(DistanceExtentDefinition::create(adsk::core::ValueInput::createByReal(reach)),
                              PositiveExtentDirection));
  Ptr<ExtrudeFeature> pocket = extrudes->add(input);
  ASSERT_TRUE(pocket);

  const gp_Vec size(low.Translated(gp_Vec(-kMargin, -kMargin, -kMargin)),
                    high.Translated(gp_Vec(kMargin, kMargin, kMargin)));
  Ptr<BRepBody> block =
      addBox(size.X(), size.Y(), size.Z(), low.X() - kMargin, low.Y() - kMargin, low.Z() - kMargin);
  Ptr<ObjectCollection> tools = ObjectCollection::create();
  for (size_t i = 0; i < pocket->bodies()->count(); ++i) tools->add(pocket->bodies()->item(i));
  Ptr<CombineFeatureInput> cut = root()->features()->combineFeatures()->createInput(block, tools);
  ASSERT_TRUE(cut->operation(CutFeatureOperation));
  ASSERT_TRUE(root()->features()->combineFeatures()->add(cut));
  const TopoDS_Shape jaw = adsk::testing::shapeOf(block);
  EXPECT_LT(volumeOfShape(BRepAlgoAPI_Common(jaw, adsk::testing::shapeOf(part)).Shape()), 1e-6);
  EXPECT_LT(volumeOfShape(jaw), size.X() * size.Y() * size.Z() - volumeOf(part));
}

INSTANTIATE_TEST_SUITE_P(Host, RealPartPocket,
                         ::testing::Values(PartAlongAxis{"nist_ctc_05_asme1_rd.stp", 0},
                                           PartAlongAxis{"nist_ctc_05_asme1_rd.stp", 1},
                                           PartAlongAxis{"nist_ctc_02_asme1_rc.stp", 2}),
                         [](const ::testing::TestParamInfo<PartAlongAxis>& tested) {
                           std::string name = std::get<0>(tested.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_along_" + "xyz"[std::get<1>(tested.param)];
                         });

}  // namespace
}  // namespace sketch_test
