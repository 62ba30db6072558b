// Section sketches: a body's projected outline, grown by the clearance, and
// every profile of the sketch extruded together into new bodies.
#include "util/section_sketch.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>
#include <stdexcept>

#include "support/host_fixture.h"
#include "support/log_lines.h"
#include "util/design_helpers.h"

namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;
using test_support::info;
using test_support::LogMark;
using namespace adsk::fusion;

constexpr double kPi = 3.14159265358979323846;

// The fixture's part_ and sketch_ are made afresh for each test. Tests that run several cases take
// a new sketch per case from newSketch, because curves left by one case would add to the counts of
// the next.
class SectionSketch : public test_support::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A 4 x 3 x 2 block with a vertical hole of radius 0.5, and a sketch
    // under it on z = 0 looking up.
    part_ = adsk::testing::addBody(
        BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(4, 3, 2).Shape(),
                        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2, 1.5, -1), gp::DZ()), 0.5, 4).Shape())
            .Shape());
    sketch_ = newSketch();
  }

  // The plane needs a planar face to start from, so a unit box is put at (100, 100, -1): its top
  // lies on z = 0, and it stands far from the part, which spans only 0 to 4 in x. Each call leaves
  // its helper box and plane in the design.
  Ptr<Sketch> newSketch() {
    Ptr<BRepBody> helper = addBox(1, 1, 1, 100, 100, -1);
    Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
    Ptr<ConstructionPlaneInput> input = planes->createInput();
    input->setByOffset(faceFacing(helper, 0, 0, 1), adsk::core::ValueInput::createByReal(0.0));
    return root()->sketches()->add(planes->add(input));
  }

  util::GripnestsParams withClearance(double clearance) const {
    util::GripnestsParams params;
    params.all_around_clearance = clearance;
    return params;
  }

  std::vector<Ptr<SketchCurve>> curvesOf(const Ptr<Sketch>& sketch) const {
    std::vector<Ptr<SketchCurve>> curves;
    for (size_t i = 0; i < sketch->sketchCurves()->count(); ++i)
      curves.push_back(sketch->sketchCurves()->item(i));
    return curves;
  }

  // Reads sketch_ only, so it can't be used for a sketch that a test made itself with newSketch.
  double profileArea(size_t index) const {
    return sketch_->profiles()->item(index)->areaProperties()->area();
  }

  // The mass that OCCT computes here assumes a density of one, so it equals the volume.
  static double volumeOf(const Ptr<BRepBody>& body) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(adsk::testing::shapeOf(body), props);
    return props.Mass();
  }

  Ptr<BRepBody> part_;
  Ptr<Sketch> sketch_;
};

TEST_F(SectionSketch, ClearanceOfZeroOrLessKeepsTheProjectedOutline) {
  for (double clearance : {0.0, -0.1}) {
    Ptr<Sketch> sketch = newSketch();
    LogMark mark;
    ASSERT_TRUE(util::create_slice_sketch(part_, sketch, withClearance(clearance)));
    EXPECT_EQ(mark.linesSince(), std::vector<test_support::LogLine>{info("In create_slice_sketch:")});
    EXPECT_EQ(sketch->sketchCurves()->count(), 5u) << clearance;  // four sides and the hole
    // The two profiles are the ring between the outline and the hole, and the disc inside the
    // hole.
    EXPECT_EQ(sketch->profiles()->count(), 2u) << clearance;
  }
}

TEST_F(SectionSketch, PositiveClearanceReplacesTheOutlineByItsOffset) {
  ASSERT_TRUE(util::create_slice_sketch(part_, sketch_, withClearance(0.05)));
  std::vector<Ptr<SketchCurve>> curves = curvesOf(sketch_);
  ASSERT_EQ(curves.size(), 5u);
  // Outward: the outline grew, the hole shrank; nothing projected is left.
  ASSERT_EQ(sketch_->profiles()->count(), 2u);
  // The offset moves away from the material, so the hole's radius falls from 0.5 to 0.45.
  const double hole = kPi * 0.45 * 0.45;
  EXPECT_NEAR(profileArea(0), hole, 1e-9);
  // Each side moves out by 0.05: 4 + 2 * 0.05 = 4.1 and 3 + 2 * 0.05 = 3.1. The corners must stay
  // sharp; rounded ones would take about 0.002 off the area, far more than the tolerance, and
  // would add curves to the five counted above.
  EXPECT_NEAR(profileArea(1), 4.1 * 3.1 - hole, 1e-9);
}

TEST_F(SectionSketch, ExtrudesEveryProfileInOneFeature) {
  ASSERT_TRUE(util::create_slice_sketch(part_, sketch_, withClearance(0.0)));
  const size_t featuresBefore = root()->features()->extrudeFeatures()->count();
  LogMark mark;
  Ptr<BRepBodies> bodies;
  ASSERT_TRUE(util::create_extruded_profile(sketch_, 2.0, bodies));
  EXPECT_EQ(mark.linesSince(), std::vector<test_support::LogLine>{info("In create_extruded_profile:")});
  // Two profiles but one feature more: they go into a single extrusion, not one each.
  EXPECT_EQ(root()->features()->extrudeFeatures()->count(), featuresBefore + 1);
  // The ring and the disc touch, so they fuse into one body: the outline
  // without its hole.
  ASSERT_EQ(bodies->count(), 1u);
  // 4 * 3 * 2 = 24. The ring alone would give about 22.43, so this also shows that the disc was
  // extruded.
  EXPECT_NEAR(volumeOf(bodies->item(0)), 24.0, 1e-9);
}

TEST_F(SectionSketch, NothingProjectedIsNothingToExtrude) {
  TopoDS_Compound nothing;
  BRep_Builder().MakeCompound(nothing);
  Ptr<BRepBody> empty = adsk::testing::addBody(nothing);
  // The clearance is positive, yet having nothing to offset counts as success, unlike the failed
  // offset in SliceSketchFailures.
  ASSERT_TRUE(util::create_slice_sketch(empty, sketch_, withClearance(0.05)));
  EXPECT_EQ(sketch_->sketchCurves()->count(), 0u);
  Ptr<BRepBodies> bodies;
  ASSERT_TRUE(util::create_extruded_profile(sketch_, 1.0, bodies));
  // Success with a null handle is how an empty sketch is reported, so a caller has to test the
  // handle as well as the answer.
  EXPECT_FALSE(bodies);
}

TEST_F(SectionSketch, SliceSketchFailures) {
  struct Case {
    const char* fault;
    size_t curvesLeft;
  } cases[] = {
      {"Sketch::sketchCurves", 0},
      {"Sketch::project", 0},
      {"Point3D::create", 5},
      {"ObjectCollection::create", 5},
      // A failed offset must not pass for an empty section: the projected
      // outline stays.
      {"Sketch::offset", 5},
  };
  for (const Case& c : cases) {
    // Made before the fault is set, so that the refusal can only fall on the call under test.
    Ptr<Sketch> sketch = newSketch();
    FaultScope fault(c.fault);
    EXPECT_FALSE(util::create_slice_sketch(part_, sketch, withClearance(0.05))) << c.fault;
    // Zero means the step stopped before projecting, five that it stopped afterwards with the four
    // sides and the hole in place. The count is read with the fault still in scope, so the
    // sketchCurves row relies on the refusal having been used up by the call above.
    EXPECT_EQ(sketch->sketchCurves()->count(), c.curvesLeft) << c.fault;
  }
  EXPECT_THROW(util::create_slice_sketch(part_, nullptr, withClearance(0.0)), std::exception);
}

TEST_F(SectionSketch, ExtrudedProfileFailures) {
  // Sliced once, before any fault; all the cases below share this sketch.
  ASSERT_TRUE(util::create_slice_sketch(part_, sketch_, withClearance(0.0)));
  for (const char* refused : {"ObjectCollection::create", "ExtrudeFeatures::add"}) {
    FaultScope fault(refused);
    Ptr<BRepBodies> bodies;
    EXPECT_FALSE(util::create_extruded_profile(sketch_, 1.0, bodies)) << refused;
    EXPECT_FALSE(bodies) << refused;
  }
  {
    // Refused profiles end in an exception, not in false as the two operations above do. The block
    // ends the fault before the null sketch is tried.
    FaultScope fault("Sketch::profiles");
    Ptr<BRepBodies> bodies;
    EXPECT_THROW(util::create_extruded_profile(sketch_, 1.0, bodies), std::exception);
  }
  Ptr<BRepBodies> bodies;
  EXPECT_THROW(util::create_extruded_profile(nullptr, 1.0, bodies), std::exception);
}

}  // namespace
