// Multilevel jobs: the part cut into layers at its flat edges' heights or
// at picked vertices, each layer outlined and extruded from its bottom up,
// so that at every height the pocket holds the outlines of the layers that
// begin at or below it, and no more.
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "job_fixture.h"
#include "support/log_lines.h"

namespace {

using adsk::core::ObjectCollection;
using adsk::core::Ptr;
using adsk::testing::failNext;
using test_support::LogLine;
using test_support::LogMark;
using test_support::sharedVolume;
using test_support::volumeOf;
using namespace adsk::fusion;

// A step of a staircase part: the block x0..x1 by 0..3 in y from z0 to z1.
struct Step {
  double x0, x1, z0, z1;
};

TopoDS_Shape staircase(const std::vector<Step>& steps) {
  TopoDS_Shape shape;
  for (const Step& s : steps) {
    const TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(s.x0, 0, s.z0), gp_Pnt(s.x1, 3, s.z1)).Shape();
    shape = shape.IsNull() ? block : BRepAlgoAPI_Fuse(shape, block).Shape();
  }
  return shape;
}

// Widening upwards: each layer overhangs the one below.
const std::vector<Step> kWideningSteps = {{1.5, 2.5, 0, 1}, {1, 3, 1, 2}, {0, 4, 2, 3}};

class Multilevel : public test_support::JobTest {
 public:
  void setUpStairs(const std::vector<Step>& steps = kWideningSteps) {
    // The proposed top, 1.4, raised to 2.7 to hold all three layers.
    setUpJob(staircase(steps), gp::DZ(), gp::DY(), 1.3);
  }
  static util::GripnestsParams multilevel(bool prevention = true) {
    util::GripnestsParams params;
    params.multi_level = true;
    params.interlock_prevention = prevention;
    return params;
  }
  // The vertex of the part nearest the point.
  Ptr<BRepVertex> vertexAt(double x, double y, double z) const {
    Ptr<BRepVertices> vertices = part->vertices();
    Ptr<BRepVertex> best;
    double bestDistance = 1e300;
    for (size_t i = 0; i < vertices->count(); ++i) {
      const double d = vertices->item(i)->geometry()->distanceTo(adsk::core::Point3D::create(x, y, z));
      if (d < bestDistance) bestDistance = d, best = vertices->item(i);
    }
    return best;
  }
};

// The pocket of the staircase: each step's outline from its bottom to the
// top, with relief holes of 0.4 at its four corners from 0.05 below its
// bottom; the jaws must have lost exactly that.
TEST_F(Multilevel, PocketHoldsTheLayersAtOrBelowEachHeight) {
  setUpStairs();
  LogMark mark;
  ASSERT_TRUE(run(multilevel()));
  EXPECT_EQ(
      linesStartingWith(mark, "Layer: "),
      (std::vector<std::string>{"Layer: 0.000000", "Layer: 1.000000", "Layer: 2.000000", "Layer: 3.000000"}));
  EXPECT_EQ(linesStartingWith(mark, "Processing layer - o0:"),
            (std::vector<std::string>{"Processing layer - o0:0.000000 - o1:1.000000",
                                      "Processing layer - o0:1.000000 - o1:2.000000",
                                      "Processing layer - o0:2.000000 - o1:3.000000"}));
  std::vector<std::string> layers;
  for (const std::string& name : sketchNames())
    if (name.rfind("layer_", 0) == 0) layers.push_back(name);
  EXPECT_EQ(layers, (std::vector<std::string>{"layer_1_slice_0", "layer_2_slice_0", "layer_3_slice_0"}));
  // Besides the jaw stock's two planes and two extrusions: the base and the
  // silhouette plane, and per layer a slicing plane and a layer plane; per
  // layer the intersect feature and the extrusions of outline, interlock
  // prevention and relief holes; the two cuts. The bodies: part, jaws and
  // the three hidden slices, no tool body.
  EXPECT_EQ(root()->constructionPlanes()->count(), 2u + 2 + 3 * 2);
  EXPECT_EQ(root()->features()->extrudeFeatures()->count(), 2u + 3 * 4);
  EXPECT_EQ(root()->features()->combineFeatures()->count(), 2u);
  ASSERT_EQ(root()->bRepBodies()->count(), 6u);
  for (size_t i = 3; i < 6; ++i) EXPECT_FALSE(root()->bRepBodies()->item(i)->isLightBulbOn()) << i;

  TopoDS_Shape tool;
  for (const Step& s : kWideningSteps) {
    TopoDS_Shape layer = BRepPrimAPI_MakeBox(gp_Pnt(s.x0, 0, s.z0), gp_Pnt(s.x1, 3, 3)).Shape();
    for (double x : {s.x0, s.x1})
      for (double y : {0.0, 3.0})
        layer = BRepAlgoAPI_Fuse(layer, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, s.z0 - 0.05), gp::DZ()),
                                                                 0.2, 3.05 - s.z0))
                    .Shape();
    tool = tool.IsNull() ? layer : BRepAlgoAPI_Fuse(tool, layer).Shape();
  }
  for (const TopoDS_Shape& jaw : {jaw1Shape(), jaw2Shape()}) {
    EXPECT_TRUE(test_support::isValidSolid(jaw));
    EXPECT_LT(sharedVolume(jaw, partShape), test_support::kNoVolume);
  }
  EXPECT_NEAR(volumeOf(jaw1Before) - volumeOf(jaw1Shape()), sharedVolume(jaw1Before, tool), 1e-5);
  EXPECT_NEAR(volumeOf(jaw2Before) - volumeOf(jaw2Shape()), sharedVolume(jaw2Before, tool), 1e-5);
  // Under the overhang the jaw keeps its material.
  EXPECT_TRUE(inside(jaw1Shape(), 0.5, 1.0, 0.5));
  EXPECT_TRUE(inside(jaw1Shape(), 0.5, 1.0, 1.5));
  EXPECT_FALSE(inside(jaw1Shape(), 0.5, 1.0, 2.5));
}

TEST_F(Multilevel, LevelsFromFlatEdgesMergeWithinAHundredthOfTheLastTaken) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<double> levels;
  } cases[] = {
      {"an edge just above a step", {{0, 4, 0, 1.0}, {1, 3, 1.0, 1.005}, {1.5, 2.5, 1.005, 2}}, {0, 1, 2}},
      // 0.012 is taken: it is compared with 0, the last level taken, not
      // with 0.006 below it.
      {"a run of close edges",
       {{0, 4, 0, 0.006}, {1, 3, 0.006, 0.012}, {1.5, 2.5, 0.012, 0.018}},
       {0, 0.012}},
  };
  for (const Case& c : cases) {
    restart();
    part = adsk::testing::addBody(staircase(c.steps));
    Ptr<BRepBody> helper = addBox(1, 1, 1, 50, 50, -1);
    Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
    Ptr<ConstructionPlaneInput> input = planes->createInput();
    input->setByOffset(faceFacing(helper, 0, 0, 1), adsk::core::ValueInput::createByReal(0.0));
    Ptr<Sketch> sketch = root()->sketches()->add(planes->add(input));
    std::vector<double> levels{42.0};
    ASSERT_TRUE(util::Gripnest::find_z_levels(part, sketch, levels)) << c.what;
    ASSERT_EQ(levels.size(), c.levels.size()) << c.what;
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-12) << c.what;

    std::vector<double> untouched{42.0};
    failNext("BRepEdges::item");
    EXPECT_FALSE(util::Gripnest::find_z_levels(part, sketch, untouched)) << c.what;
    EXPECT_EQ(untouched, std::vector<double>{42.0}) << c.what;
  }
}

TEST_F(Multilevel, PlateThinnerThanAHundredthGivesNoLayer) {
  setUpJob(BRepPrimAPI_MakeBox(4, 3, 0.005).Shape(), gp::DZ(), gp::DY());
  LogMark mark;
  ASSERT_TRUE(run(multilevel()));
  EXPECT_EQ(linesStartingWith(mark, "Layer: "), std::vector<std::string>{"Layer: 0.000000"});
  EXPECT_EQ(linesStartingWith(mark, "Silhouette bodies: "), std::vector<std::string>{"Silhouette bodies: 1"});
  // The jaw sketch, then the build's only one.
  EXPECT_EQ(sketchNames(), (std::vector<std::string>{"Sketch1", "silhouette"}));
}

TEST_F(Multilevel, PickedVerticesSetTheLevelsInsideThePart) {
  setUpStairs();
  util::GripnestsParams params = multilevel(false);
  // At 1 (kept), at the bottom and at the top (both dropped).
  params.z_level_vertices = {vertexAt(1, 0, 1), vertexAt(0, 0, 3), vertexAt(1.5, 0, 0)};
  LogMark mark;
  ASSERT_TRUE(run(params));
  EXPECT_EQ(linesStartingWith(mark, "Layer: "),
            (std::vector<std::string>{"Layer: 0.000000", "Layer: 1.000000", "Layer: 3.000000"}));
  const double single = volumeOf(jaw1Shape()) + volumeOf(jaw2Shape());

  // Two vertices at one height make a layer of no height: its slab of 0 is
  // refused, the retry's slab of -2e-5 gives a sliver of the part around
  // that height, whose section is extruded up with relief holes of its own.
  restart();
  setUpStairs();
  params.z_level_vertices = {vertexAt(1, 0, 1), vertexAt(3, 3, 1)};
  LogMark twice;
  ASSERT_TRUE(run(params));
  EXPECT_EQ(linesStartingWith(twice, "Processing layer - o0:"),
            (std::vector<std::string>{"Processing layer - o0:0.000000 - o1:1.000000",
                                      "Processing layer - o0:1.000000 - o1:1.000000",
                                      "Processing layer - o0:1.000000 - o1:3.000000"}));
  EXPECT_TRUE(linesStartingWith(twice, "Intersect failed").empty());
  std::vector<std::string> layers;
  for (const std::string& name : sketchNames())
    if (name.rfind("layer_", 0) == 0 || name == "slicing_sketch") layers.push_back(name);
  EXPECT_EQ(layers,
            (std::vector<std::string>{"slicing_sketch", "layer_1_slice_0", "slicing_sketch", "slicing_sketch",
                                      "layer_2_slice_0", "slicing_sketch", "layer_3_slice_0"}));
  for (const TopoDS_Shape& jaw : {jaw1Shape(), jaw2Shape()}) {
    EXPECT_TRUE(test_support::isValidSolid(jaw));
    EXPECT_LT(sharedVolume(jaw, partShape), test_support::kNoVolume);
  }
  // The sliver's section at 1 (x 1 to 3) lies inside the layer above; only
  // its four relief holes reach out of the pocket and take a little more.
  const double lostMore = single - (volumeOf(jaw1Shape()) + volumeOf(jaw2Shape()));
  EXPECT_GT(lostMore, 1e-4);
  EXPECT_LT(lostMore, 4 * 0.04 * 3.14159 * 2.05);
}

TEST_F(Multilevel, LayerSplitIntoTwoSlicesOutlinesEach) {
  setUpJob(staircase({{0, 4, 0, 1}, {0, 1, 1, 2}, {3, 4, 1, 2}}), gp::DZ(), gp::DY());
  ASSERT_TRUE(run(multilevel(false)));
  std::vector<std::string> layers;
  for (const std::string& name : sketchNames())
    if (name.rfind("layer_", 0) == 0) layers.push_back(name);
  EXPECT_EQ(layers, (std::vector<std::string>{"layer_1_slice_0", "layer_2_slice_0", "layer_2_slice_1"}));
  // The slices stay in the design, hidden.
  size_t hidden = 0;
  for (size_t i = 0; i < root()->bRepBodies()->count(); ++i)
    hidden += !root()->bRepBodies()->item(i)->isLightBulbOn();
  EXPECT_EQ(hidden, 3u);
}

// The sketches of layer i when every step ran, with interlock prevention
// on or off.
std::vector<std::string> layerSketches(int i, bool prevention) {
  const std::string suffix = "_" + std::to_string(i) + "_slice_0";
  if (!prevention) return {"slicing_sketch", "layer" + suffix, "relief_holes" + suffix};
  return {"slicing_sketch", "layer" + suffix, "interlock_prevention" + suffix, "silhouette_no_il" + suffix,
          "relief_holes" + suffix};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Steps the layer loop takes past, and those that end the build: each host
// step failed as the call-th call of its name (and `calls` calls on from
// there) in a job on the staircase of three layers.
TEST_F(Multilevel, FailureTable) {
  enum Outcome { kTrue, kFalse, kThrows };
  const std::vector<std::string> slicing = {"slicing_sketch"};
  const std::vector<std::string> layer1 = {"slicing_sketch", "layer_1_slice_0"};
  const std::vector<std::string> layer1Interlock = {"slicing_sketch", "layer_1_slice_0",
                                                    "interlock_prevention_1_slice_0"};
  struct Row {
    const char* what;
    const char* operation;
    int call, calls;
    bool prevention;
    Outcome outcome;
    std::vector<std::string> sketches;  // the build's after "silhouette"
    size_t visible;                     // part, jaws, unsliced copies and unhidden slices
    size_t intersectFailures, interlockFailures;
  } rows[] = {
      {"levels", "BRepBody::edges", 2, 1, false, kFalse, {}, 3, 0, 0},
      {"both slicings of layer 1", "ExtrudeFeatures::add", 1, 2, false, kTrue,
       joined({slicing, slicing, layerSketches(2, false), layerSketches(3, false)}), 5, 1, 0},
      {"first slicing of layer 1, the retry slices", "ExtrudeFeatureInput::participantBodies", 1, 1, false,
       kTrue, joined({slicing, layerSketches(1, false), layerSketches(2, false), layerSketches(3, false)}), 4,
       0, 0},
      // No rectangle, no profile: the intersect input can't be made.
      {"slicing rectangle", "SketchLines::addThreePointRectangle", 1, 1, false, kThrows, slicing, 4, 0, 0},
      {"slice of layer 1", "BRepBodies::item", 1, 1, false, kTrue,
       joined({slicing, layerSketches(2, false), layerSketches(3, false)}), 4, 0, 0},
      {"hiding the slice", "BRepBody::isLightBulbOn", 1, 1, false, kTrue,
       joined({layerSketches(1, false), layerSketches(2, false), layerSketches(3, false)}), 4, 0, 0},
      {"layer sketch", "Sketches::add", 4, 1, false, kTrue,
       joined({slicing, layerSketches(2, false), layerSketches(3, false)}), 3, 0, 0},
      {"slice's outline", "Sketch::project", 2, 1, false, kTrue,
       joined({layer1, layerSketches(2, false), layerSketches(3, false)}), 3, 0, 0},
      {"slice's extrusion", "ExtrudeFeatures::add", 2, 1, false, kTrue,
       joined({layer1, layerSketches(2, false), layerSketches(3, false)}), 3, 0, 0},
      // The tool bodies made so far stay, visible: layer 1's extrusion; then
      // also its four relief holes and layer 2's extrusion.
      {"relief sketch of layer 1", "Sketches::add", 5, 1, false, kFalse, layer1, 4, 0, 0},
      {"relief extrusion of layer 2", "ExtrudeFeatures::add", 6, 1, false, kFalse,
       joined({layerSketches(1, false), layerSketches(2, false)}), 9, 0, 0},
      {"interlock sketch", "Sketches::add", 5, 1, true, kTrue,
       joined({layer1, layerSketches(2, true), layerSketches(3, true)}), 3, 0, 0},
      {"interlock extrusion", "ExtrudeFeatures::add", 3, 1, true, kTrue,
       joined({layer1Interlock, layerSketches(2, true), layerSketches(3, true)}), 3, 0, 0},
      {"closed outline sketch", "Sketches::add", 6, 1, true, kTrue,
       joined({layer1Interlock, layerSketches(2, true), layerSketches(3, true)}), 3, 0, 0},
      // Relief holes follow the slice's own outline.
      {"a point copy inside interlock prevention", "Point3D::copy", 1, 1, true, kTrue,
       joined({layer1Interlock, {"relief_holes_1_slice_0"}, layerSketches(2, true), layerSketches(3, true)}),
       3, 0, 1},
  };
  for (const Row& row : rows) {
    restart();
    setUpStairs();
    const Ptr<ObjectCollection> both = jaws();
    LogMark mark;
    if (row.calls > 1) {
      failNext(row.operation, row.calls);
    } else {
      adsk::testing::failCall(row.operation, row.call);
    }
    Outcome outcome = kThrows;
    try {
      outcome = util::Gripnest::create(part, both, *orientation, multilevel(row.prevention)) ? kTrue : kFalse;
    } catch (const std::exception&) {
    }
    EXPECT_EQ(outcome, row.outcome) << row.what;
    std::vector<std::string> names = sketchNames();
    const auto silhouette = std::find(names.begin(), names.end(), "silhouette");
    names.erase(names.begin(), silhouette == names.end() ? names.end() : silhouette + 1);
    EXPECT_EQ(names, row.sketches) << row.what;
    size_t visible = 0;
    for (size_t i = 0; i < root()->bRepBodies()->count(); ++i)
      visible += root()->bRepBodies()->item(i)->isLightBulbOn();
    EXPECT_EQ(visible, row.visible) << row.what;
    EXPECT_EQ(linesStartingWith(mark, "Intersect failed").size(), row.intersectFailures) << row.what;
    EXPECT_EQ(linesStartingWith(mark, "Interlock prevention failed.").size(), row.interlockFailures)
        << row.what;
    EXPECT_EQ(root()->features()->combineFeatures()->count(), outcome == kTrue ? 2u : 0u) << row.what;
  }
}

}  // namespace
