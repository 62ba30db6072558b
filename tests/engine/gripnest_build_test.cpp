// The single-level build as the design and the log see it: what a job
// leaves in the design, its log line by line, the tool collection, and
// what each refused or failing host step leaves behind.
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <stdexcept>
#include <string>
#include <vector>

#include "job_fixture.h"
#include "support/log_lines.h"

namespace {

using adsk::core::ObjectCollection;
using adsk::core::Ptr;
using adsk::testing::failNext;
using test_support::info;
using test_support::LogLine;
using test_support::LogMark;
using namespace adsk::fusion;

class GripnestBuild : public test_support::JobTest {
 public:
  void SetUp() override {
    JobTest::SetUp();
    setUpBox();
  }
  // A 4 x 3 x 2 block seen from +z, opening along +y; the jaws around it.
  void setUpBox() { setUpJobWithHandJaws(BRepPrimAPI_MakeBox(4, 3, 2).Shape(), gp::DZ(), gp::DY()); }

  static size_t planeCount() { return root()->constructionPlanes()->count(); }
  static size_t bodyCount() { return root()->bRepBodies()->count(); }
  static size_t extrudeCount() { return root()->features()->extrudeFeatures()->count(); }
  static size_t combineCount() { return root()->features()->combineFeatures()->count(); }
  bool jawsUncut() const {
    return std::abs(test_support::volumeOf(jaw1Shape()) - test_support::volumeOf(jaw1Before)) < 1e-9 &&
           std::abs(test_support::volumeOf(jaw2Shape()) - test_support::volumeOf(jaw2Before)) < 1e-9;
  }
};

TEST_F(GripnestBuild, JobLeavesItsPlanesSketchesAndFeaturesButNoToolBodies) {
  ASSERT_TRUE(run(util::GripnestsParams()));
  // The base plane and the silhouette plane; the measuring plane is gone.
  EXPECT_EQ(planeCount(), 2u);
  EXPECT_EQ(sketchNames(), (std::vector<std::string>{"silhouette", "interlock_prevention", "silhouette_no_il",
                                                     "relief_holes"}));
  EXPECT_EQ(extrudeCount(), 3u);  // silhouette, interlock prevention, relief holes
  EXPECT_EQ(combineCount(), 2u);
  // The part and the two jaws, and nothing else.
  ASSERT_EQ(bodyCount(), 3u);
  EXPECT_EQ(root()->bRepBodies()->item(0), part);
  EXPECT_TRUE(jaw1->isValid() && jaw2->isValid());
  EXPECT_FALSE(jawsUncut());
}

TEST_F(GripnestBuild, LogOfAWholeJob) {
  util::GripnestsParams params;
  params.interlock_prevention = false;
  LogMark mark;
  ASSERT_TRUE(run(params));
  const std::vector<LogLine> expected = {
      info("GripnestsParams( multi_level = false, interlock_prevention = false, corner_relief_drill_size = "
           "0.400000, all_around_clearance = 0.000000, wall_fillet_radius = 0.000000 )"),
      info("GripnestsOrientation([0.000000, 0.000000, 1.000000] - [0.000000, 1.000000, 0.000000])"),
      // Seen from the top face, the block runs 2 down; the minimum comes first.
      info(" min/max z - max: (-2.000000, 0.000000) "),
      info(" min/max x - max: (0.000000, 4.000000) "),
      info(" min/max y - max: (0.000000, 3.000000) "),
      info(" jaw 1 min/max x - max: (-2.000000, 6.000000) "),
      info(" jaw 1 min/max y - max: (-1.000000, 1.450000) "),
      info(" jaw 2 min/max x - max: (-2.000000, 6.000000) "),
      info(" jaw 2 min/max y - max: (1.550000, 4.000000) "),
      info("In create_slice_sketch:"),
      info("In create_extruded_profile:"),
      info("In process_relief_holes:"),
      info("In ParametrisedClosedSketchCurve::ParametrisedClosedSketchCurve"),
      info("p_start: 0.000000,0.000000,0.000000)"),
      info("p_end: 0.000000,0.000000,0.000000)"),
      info("p_start: 0.000000,3.000000,0.000000)"),
      info("p_end: 0.000000,3.000000,0.000000)"),
      info("p_start: 4.000000,3.000000,0.000000)"),
      info("p_end: 4.000000,3.000000,0.000000)"),
      info("p_start: 4.000000,0.000000,0.000000)"),
      info("p_end: 4.000000,0.000000,0.000000)"),
      info("p_prev (0.004000,0.000000) p (0.000000,0.000000) p_next (0.000000,0.003000)"),
      info("Relief hole (0.000000,0.000000)"),
      info("p_prev (0.000000,2.997000) p (0.000000,3.000000) p_next (0.004000,3.000000)"),
      info("Relief hole (0.000000,3.000000)"),
      info("p_prev (3.996000,3.000000) p (4.000000,3.000000) p_next (4.000000,2.997000)"),
      info("Relief hole (4.000000,3.000000)"),
      info("p_prev (4.000000,0.003000) p (4.000000,0.000000) p_next (3.996000,0.000000)"),
      info("Relief hole (4.000000,0.000000)"),
      // One silhouette body, four holes, the copy of the part.
      info("Silhouette bodies: 6"),
  };
  EXPECT_EQ(mark.linesSince(), expected);
}

TEST_F(GripnestBuild, ToolCollectionHoldsSilhouetteInterlockAndHoleBodiesThenTheCopy) {
  struct Case {
    bool prevention;
    size_t silhouette, interlock, holes;
  } cases[] = {{false, 1, 0, 4}, {true, 1, 1, 4}};
  for (const Case& c : cases) {
    restart();
    setUpBox();
    util::GripnestsParams params;
    params.interlock_prevention = c.prevention;
    Ptr<ObjectCollection> out = ObjectCollection::create();
    ASSERT_TRUE(util::Gripnest::create_silhouette(part, jaws(), *orientation, params, out));
    const size_t total = c.silhouette + c.interlock + c.holes + 1;
    ASSERT_EQ(out->count(), total) << c.prevention;
    // The silhouette fills the block's outline; the holes are thin; the copy
    // is the block.
    EXPECT_NEAR(test_support::volumeOf(adsk::testing::shapeOf(out->item(0))), 24.0, 1e-9);
    for (size_t i = c.silhouette + c.interlock; i + 1 < total; ++i)
      EXPECT_LT(test_support::volumeOf(adsk::testing::shapeOf(out->item(i))), 0.4) << i;
    Ptr<BRepBody> copy = out->item(total - 1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, part);
    EXPECT_NEAR(test_support::volumeOf(adsk::testing::shapeOf(copy)), 24.0, 1e-9);
  }
}

// Round parts: no sharp corner, so no relief hole; and no flat edge at all,
// which leaves the lowest height at the largest double: no plane can lie
// there, and the build ends at once.
TEST_F(GripnestBuild, RoundPartsWithoutCornersOrFlatEdges) {
  restart();
  Ptr<BRepBody> helper = addBox(1, 1, 1, 50, 50, 50);
  setUpJobWithHandJaws(
      adsk::testing::addBody(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 1.0, 1.0).Shape()),
      faceFacing(helper, 0, 0, 1), faceFacing(helper, 0, 1, 0));
  util::GripnestsParams params;
  params.interlock_prevention = false;
  LogMark disc;
  ASSERT_TRUE(run(params));
  EXPECT_EQ(linesStartingWith(disc, "Silhouette bodies: "), std::vector<std::string>{"Silhouette bodies: 2"});
  EXPECT_TRUE(linesStartingWith(disc, "Relief hole (").empty());

  restart();
  helper = addBox(1, 1, 1, 50, 50, 50);
  setUpJobWithHandJaws(adsk::testing::addBody(BRepPrimAPI_MakeSphere(1.0).Shape()),
                       faceFacing(helper, 0, 0, 1), faceFacing(helper, 0, 1, 0));
  LogMark sphere;
  EXPECT_FALSE(run(util::GripnestsParams()));
  EXPECT_EQ(linesStartingWith(sphere, "In create_slice_sketch:").size(), 0u);
  EXPECT_EQ(planeCount(), 1u);  // the base plane; no silhouette plane
  EXPECT_TRUE(sketchNames().empty());
  EXPECT_TRUE(jawsUncut());
}

TEST_F(GripnestBuild, OneJawStopsTheBuildAfterMeasuringTheFirst) {
  Ptr<ObjectCollection> one = ObjectCollection::create();
  one->add(jaw1);
  LogMark mark;
  EXPECT_FALSE(util::Gripnest::create(part, one, *orientation, util::GripnestsParams()));
  const std::vector<LogLine> lines = mark.linesSince();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), info(" jaw 1 min/max y - max: (-1.000000, 1.450000) "));
  EXPECT_EQ(sketchNames(), std::vector<std::string>{"temp_measuring"});
  EXPECT_EQ(planeCount(), 1u);
}

TEST_F(GripnestBuild, InterlockPreventionWithoutBodiesOrWithAnExceptionGoesOn) {
  // The loop's copy refused: the interlock sketch holds only boundary lines,
  // no profile, so no body comes back and holes follow the silhouette.
  failNext("Sketch::copy");
  ASSERT_TRUE(run(util::GripnestsParams()));
  EXPECT_EQ(sketchNames(), (std::vector<std::string>{"silhouette", "interlock_prevention", "relief_holes"}));

  // A point copy refused inside interlock prevention raises there.
  restart();
  setUpBox();
  LogMark mark;
  failNext("Point3D::copy");
  ASSERT_TRUE(run(util::GripnestsParams()));
  EXPECT_EQ(linesStartingWith(mark, "Interlock prevention failed."),
            std::vector<std::string>{"Interlock prevention failed.dereference of an empty adsk::core::Ptr"});
  EXPECT_EQ(sketchNames(), (std::vector<std::string>{"silhouette", "interlock_prevention", "relief_holes"}));
  EXPECT_FALSE(jawsUncut());
}

// Each refused host step, failed as the call-th call of its name in the
// job, and what it leaves in the design. The second cut, refused alone,
// leaves jaw 1 cut and jaw 2 whole.
TEST_F(GripnestBuild, FailureTable) {
  enum Outcome { kTrue, kFalse, kThrows };
  const std::vector<std::string> kMeasuring = {"temp_measuring"};
  const std::vector<std::string> kNone;
  const std::vector<std::string> kSilhouette = {"silhouette"};
  const std::vector<std::string> kInterlock = {"silhouette", "interlock_prevention"};
  const std::vector<std::string> kNoIl = {"silhouette", "interlock_prevention", "silhouette_no_il"};
  const std::vector<std::string> kAll = {"silhouette", "interlock_prevention", "silhouette_no_il",
                                         "relief_holes"};
  struct Row {
    const char* what;
    const char* operation;
    int call;
    Outcome outcome;
    size_t planes;
    std::vector<std::string> sketches;
    size_t cuts;
  } rows[] = {
      {"tool collection", "ObjectCollection::create", 1, kFalse, 0, kNone, 0},
      {"measuring plane", "ConstructionPlanes::add", 1, kFalse, 0, kNone, 0},
      {"measuring sketch", "Sketches::add", 1, kFalse, 1, kNone, 0},
      {"inverse jaw frame", "Matrix3D::copy", 1, kThrows, 1, kMeasuring, 0},
      {"part's edges", "BRepBody::edges", 1, kFalse, 1, kMeasuring, 0},
      {"an edge", "BRepEdges::item", 1, kFalse, 1, kMeasuring, 0},
      {"an edge's start", "BRepEdge::startVertex", 1, kThrows, 1, kMeasuring, 0},
      {"an edge's end", "BRepEdge::endVertex", 1, kThrows, 1, kMeasuring, 0},
      {"a vertex's point", "BRepVertex::geometry", 1, kThrows, 1, kMeasuring, 0},
      {"part's box", "MeasureManager::getOrientedBoundingBox", 1, kFalse, 1, kMeasuring, 0},
      {"part box's centre", "OrientedBoundingBox3D::centerPoint", 1, kThrows, 1, kMeasuring, 0},
      {"jaw 1's box", "MeasureManager::getOrientedBoundingBox", 2, kFalse, 1, kMeasuring, 0},
      {"jaw 2's box", "MeasureManager::getOrientedBoundingBox", 3, kFalse, 1, kMeasuring, 0},
      {"jaw 2 box's centre", "OrientedBoundingBox3D::centerPoint", 3, kThrows, 1, kMeasuring, 0},
      // Not tested: the jaw's centre stays in sketch space, which is the jaw
      // frame for this orientation.
      {"jaw 1's centre into the jaw frame", "Point3D::transformBy", 1, kTrue, 2, kAll, 2},
      {"silhouette plane", "ConstructionPlanes::add", 3, kFalse, 1, kNone, 0},
      {"silhouette sketch", "Sketches::add", 2, kFalse, 2, kNone, 0},
      {"projection", "Sketch::project", 1, kFalse, 2, kSilhouette, 0},
      {"silhouette extrusion", "ExtrudeFeatures::add", 1, kFalse, 2, kSilhouette, 0},
      {"interlock sketch", "Sketches::add", 3, kFalse, 2, kSilhouette, 0},
      {"interlock extrusion", "ExtrudeFeatures::add", 2, kFalse, 2, kInterlock, 0},
      {"closed outline sketch", "Sketches::add", 4, kFalse, 2, kInterlock, 0},
      {"relief sketch", "Sketches::add", 5, kFalse, 2, kNoIl, 0},
      {"relief extrusion", "ExtrudeFeatures::add", 3, kFalse, 2, kAll, 0},
      {"copy of the part", "BRepBody::copyToComponent", 1, kFalse, 2, kAll, 0},
      {"first cut", "CombineFeatures::add", 1, kFalse, 2, kAll, 0},
      {"second cut", "CombineFeatures::add", 2, kFalse, 2, kAll, 1},
  };
  for (const Row& row : rows) {
    restart();
    setUpBox();
    const Ptr<ObjectCollection> both = jaws();
    const size_t bodiesBefore = bodyCount();
    adsk::testing::failCall(row.operation, row.call);
    Outcome outcome = kThrows;
    try {
      outcome = util::Gripnest::create(part, both, *orientation, util::GripnestsParams()) ? kTrue : kFalse;
    } catch (const std::exception&) {
    }
    EXPECT_EQ(outcome, row.outcome) << row.what;
    EXPECT_EQ(planeCount(), row.planes) << row.what;
    EXPECT_EQ(sketchNames(), row.sketches) << row.what;
    EXPECT_EQ(combineCount(), row.cuts) << row.what;
    EXPECT_EQ(std::abs(test_support::volumeOf(jaw1Shape()) - test_support::volumeOf(jaw1Before)) < 1e-9,
              row.cuts == 0)
        << row.what;
    EXPECT_EQ(std::abs(test_support::volumeOf(jaw2Shape()) - test_support::volumeOf(jaw2Before)) < 1e-9,
              row.cuts < 2)
        << row.what;
    // Tool bodies made before a failure stay in the design, visible.
    if (row.outcome != kTrue && row.sketches.size() > 1) {
      EXPECT_GT(bodyCount(), bodiesBefore) << row.what;
    }
  }
}

TEST_F(GripnestBuild, NoDesignLogsItsErrorAndMakesNothing) {
  Ptr<ObjectCollection> both = jaws();
  ASSERT_TRUE(adsk::testing::removeProduct(0));
  LogMark mark;
  EXPECT_FALSE(util::Gripnest::create(part, both, *orientation, util::GripnestsParams()));
  const std::vector<LogLine> lines = mark.linesSince();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], test_support::error("Error: Cannot get design environment."));
}

}  // namespace
