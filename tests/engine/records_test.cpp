// The job records: orientation and jaw frame, cut-out options, jaw stock.
#include <BRepBuilderAPI_Transform.hxx>
#include <gp_Ax1.hxx>

#include "support/host_fixture.h"
#include "util/gripnests_orientation.h"
#include "util/gripnests_params.h"
#include "util/jaws_params.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::HostTest;
using util::GripnestsOrientation;

// Absolute tolerance for the vector components and positions compared below. It is a million times
// finer than the 1e-6 tilt one test expects to be refused.
constexpr double kExact = 1e-12;

class Orientation : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A box with faces along the three axes, so a test can pick a spindle or opening face by its
    // normal alone. Its top lies at z = 2, which the spindle plane test relies on.
    block = addBox(4, 6, 2);
  }
  Ptr<BRepBody> block;
};

TEST_F(Orientation, PerpendicularFacesGiveARightHandedFrameAndItsText) {
  GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  ASSERT_TRUE(orientation.valid);
  // The third axis is spindle x opening, in that order: (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
  // Swapping the operands would give +1 in x and a left-handed frame.
  Ptr<adsk::core::Vector3D> third = orientation.getThirdAxis();
  EXPECT_NEAR(third->x(), -1, kExact);
  EXPECT_NEAR(third->y(), 0, kExact);
  EXPECT_NEAR(third->z(), 0, kExact);
  // The text is compared exactly, so a normal component of negative zero would print as -0.000000
  // and fail here.
  EXPECT_EQ(orientation.toString(),
            "GripnestsOrientation([0.000000, 0.000000, 1.000000] - [0.000000, 1.000000, 0.000000])");
  // The accessors hand out the stored vectors themselves.
  EXPECT_TRUE(orientation.getOpeningDirection() == orientation.opening_direction);
}

// Parallel normals have a dot product of 1 and opposite ones of -1, so the check has to look at
// the size of the product and not just its sign. In each case the third axis stays empty and the
// text falls back to UNDEFINED.
TEST_F(Orientation, RejectsEveryPairThatIsNotPerpendicular) {
  struct Case {
    const char* what;
    Ptr<BRepFace> spindle, opening;
  } cases[] = {
      {"no spindle face", nullptr, faceFacing(block, 0, 1, 0)},
      {"no opening face", faceFacing(block, 0, 0, 1), nullptr},
      {"same normal", faceFacing(block, 0, 0, 1), faceFacing(block, 0, 0, 1)},
      {"opposite normals", faceFacing(block, 0, 0, 1), faceFacing(block, 0, 0, -1)},
  };
  for (const Case& c : cases) {
    GripnestsOrientation orientation(c.spindle, c.opening);
    EXPECT_FALSE(orientation.valid) << c.what;
    EXPECT_FALSE(orientation.third_axis) << c.what;
    EXPECT_EQ(orientation.toString(), "GripnestsOrientation(UNDEFINED)") << c.what;
  }
}

TEST_F(Orientation, RejectsFacesOffARightAngleByAMicroradian) {
  gp_Trsf tilt;
  tilt.SetRotation(gp_Ax1(gp::Origin(), gp::DX()), 1e-6);
  // The last argument copies the geometry, so the tilted body shares none with the block.
  Ptr<BRepBody> tilted =
      adsk::testing::addBody(BRepBuilderAPI_Transform(adsk::testing::shapeOf(block), tilt, true).Shape());
  // The tilted normal is about (0, 1, 1e-6), whose dot product with the spindle's (0, 0, 1) is
  // 1e-6. The constructor's tolerance for a right angle must therefore be smaller than that.
  GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(tilted, 0, 1, 0));
  EXPECT_FALSE(orientation.valid);
  // The opening normal was read, so it is the angle that made the record invalid and not a failed
  // face query.
  EXPECT_TRUE(orientation.opening_direction);
}

TEST_F(Orientation, AnEmptySpindleFaceStopsBeforeTheOpeningFaceIsAsked) {
  // Looked up before the fault is armed, so that the lookup itself can't use the fault up.
  Ptr<BRepFace> opening = faceFacing(block, 0, 1, 0);
  adsk::testing::FaultScope fault("BRepFace::pointOnFace", 1);
  GripnestsOrientation orientation(nullptr, opening);
  EXPECT_FALSE(orientation.valid);
  EXPECT_FALSE(orientation.spindle_direction);
  // The fault is still waiting, which shows that the constructor asked no face for a point.
  EXPECT_EQ(adsk::testing::pendingFaults("BRepFace::pointOnFace"), 1);
}

TEST_F(Orientation, HostRefusalsLeaveTheRecordInvalid) {
  Ptr<BRepFace> spindle = faceFacing(block, 0, 0, 1), opening = faceFacing(block, 0, 1, 0);
  for (const char* operation :
       {"BRepFace::pointOnFace", "BRepFace::evaluator", "SurfaceEvaluator::getNormalAtPoint"}) {
    // The first call of each operation falls on the spindle face, which is why the spindle
    // direction is the one left empty.
    adsk::testing::FaultScope fault(operation, 1);
    GripnestsOrientation orientation(spindle, opening);
    EXPECT_FALSE(orientation.valid) << operation;
    EXPECT_FALSE(orientation.spindle_direction) << operation;
  }
}

TEST_F(Orientation, SpindleFacePlaneLiesOnTheSpindleFace) {
  // The spindle face is good here and only the opening face is missing. Even so no plane may be
  // made, and the count below checks that none was left in the design.
  GripnestsOrientation invalid(faceFacing(block, 0, 0, 1), nullptr);
  EXPECT_FALSE(invalid.createSpindleFacePlane());
  EXPECT_EQ(root()->constructionPlanes()->count(), 0u);

  GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  Ptr<ConstructionPlane> plane = orientation.createSpindleFacePlane();
  ASSERT_TRUE(plane);
  EXPECT_NEAR(plane->geometry()->normal()->z(), 1, kExact);
  EXPECT_NEAR(plane->geometry()->origin()->z(), 2, kExact);

  // A refused plane comes back as an empty pointer, whereas a missing root component, in the next
  // test, throws.
  adsk::testing::FaultScope fault("ConstructionPlanes::add", 1);
  EXPECT_FALSE(orientation.createSpindleFacePlane());
}

TEST_F(Orientation, SpindleFacePlaneThrowsWithoutADesign) {
  GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  adsk::testing::FaultScope fault("Design::rootComponent", 1);
  EXPECT_THROW(orientation.createSpindleFacePlane(), std::exception);
}

// M applied to jaw-frame (0, 1, 0) must give the opening direction in the
// sketch's coordinates.
TEST_F(Orientation, JawFrameTurnsTheSketchYOntoTheOpeningDirection) {
  // The sketch lies on the top face with its axes along the model's x and y, so the expected
  // vector equals the opening direction. For opening (1, 0, 0) the matrix is a quarter turn about
  // z that takes (0, 1, 0) to (1, 0, 0). Opening (0, -1, 0) needs a half turn, where the cross
  // product of the two directions is zero and can't supply the axis.
  struct Case {
    double opening[3];
    double expected[3];
  } cases[] = {
      {{0, 1, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{0, -1, 0}, {0, -1, 0}}, {{-1, 0, 0}, {-1, 0, 0}}};
  for (const Case& c : cases) {
    GripnestsOrientation orientation(faceFacing(block, 0, 0, 1),
                                     faceFacing(block, c.opening[0], c.opening[1], c.opening[2]));
    ASSERT_TRUE(orientation.valid);
    Ptr<Sketch> sketch = root()->sketches()->add(orientation.createSpindleFacePlane());
    Ptr<adsk::core::Matrix3D> m = orientation.getJawFrameTransform(sketch);
    Ptr<adsk::core::Vector3D> y = adsk::core::Vector3D::create(0, 1, 0);
    y->transformBy(m);
    EXPECT_NEAR(y->x(), c.expected[0], kExact);
    EXPECT_NEAR(y->y(), c.expected[1], kExact);
    EXPECT_NEAR(y->z(), c.expected[2], kExact);
    // The turn must be about the sketch's normal. A half turn about x would also take y to (0, -1,
    // 0), but it would send z to -1.
    Ptr<adsk::core::Vector3D> z = adsk::core::Vector3D::create(0, 0, 1);
    z->transformBy(m);
    EXPECT_NEAR(z->z(), 1, kExact);
  }
  GripnestsOrientation straight(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  Ptr<Sketch> sketch = root()->sketches()->add(straight.createSpindleFacePlane());
  // The loop above checks directions only. This compares the whole matrix, so a stray translation
  // would show up too.
  EXPECT_TRUE(straight.getJawFrameTransform(sketch)->isEqualTo(adsk::core::Matrix3D::create()));
}

TEST_F(Orientation, JawFrameThrowsOnEmptyHostResults) {
  GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  Ptr<Sketch> sketch = root()->sketches()->add(orientation.createSpindleFacePlane());
  EXPECT_THROW(orientation.getJawFrameTransform(nullptr), std::exception);
  // With both faces missing there is no opening direction to turn onto, and the call must throw
  // instead of returning an empty matrix.
  GripnestsOrientation invalid(nullptr, nullptr);
  EXPECT_THROW(invalid.getJawFrameTransform(sketch), std::exception);
  // Each refusal alone, the second vector copy (the sketch's y axis) too.
  const std::pair<const char*, int> refusals[] = {
      {"Sketch::transform", 1}, {"Vector3D::copy", 1}, {"Vector3D::copy", 2}, {"Matrix3D::create", 1}};
  for (const auto& [operation, call] : refusals) {
    adsk::testing::FaultScope fault;
    adsk::testing::failCall(operation, call);
    EXPECT_THROW(orientation.getJawFrameTransform(sketch), std::exception) << operation << " #" << call;
  }
}

TEST(CutOutOptions, DefaultsAndTextForm) {
  util::GripnestsParams params;
  EXPECT_FALSE(params.multi_level);
  EXPECT_TRUE(params.interlock_prevention);
  EXPECT_DOUBLE_EQ(params.corner_relief_drill_size, 0.4);
  EXPECT_DOUBLE_EQ(params.all_around_clearance, 0.0);
  EXPECT_DOUBLE_EQ(params.wall_fillet_radius, 0.0);
  EXPECT_TRUE(params.z_level_vertices.empty());
  EXPECT_EQ(params.toString(),
            "GripnestsParams( multi_level = false, interlock_prevention = true, corner_relief_drill_size = "
            "0.400000, "
            "all_around_clearance = 0.000000, wall_fillet_radius = 0.000000 )");
  params.multi_level = true;
  // Negative zero equals 0.0 in a comparison but keeps its sign in the text, so the expected
  // string below has -0.000000.
  params.all_around_clearance = -0.0;
  params.wall_fillet_radius = 0.125;
  EXPECT_EQ(params.toString(),
            "GripnestsParams( multi_level = true, interlock_prevention = true, corner_relief_drill_size = "
            "0.400000, "
            "all_around_clearance = -0.000000, wall_fillet_radius = 0.125000 )");
}

TEST(JawStock, FreshRecordHoldsTheDefaults) {
  util::JawsParams jaws;
  // Both arrays follow the same order, and a failure prints the index: 3, for instance, is the gap
  // with its default of 0.1.
  const double values[] = {jaws.length, jaws.width, jaws.height, jaws.gap, jaws.x, jaws.y, jaws.z};
  const double expected[] = {1.0, 1.0, 1.0, 0.1, 0.0, 0.0, 0.0};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
}

}  // namespace
