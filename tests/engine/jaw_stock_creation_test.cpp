// Creating the jaw stock around a part: where the two jaws stand relative to
// the part's box (top, centring, gap, shifts) for an axis-aligned part and a
// real part turned about two axes, and what each refused host step leaves in
// the design.
#include "util/jaw_stock_creation.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <algorithm>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "support/geometry_checks.h"
#include "support/host_fixture.h"
#include "support/log_lines.h"
#include "util/jaw_stock_fitting.h"
#include "util/measuring.h"

namespace {

using adsk::core::ObjectCollection;
using adsk::core::Ptr;
using adsk::core::Vector3D;
using namespace adsk::fusion;
using test_support::HostTest;
using test_support::info;
using test_support::LogMark;
using util::GripnestsOrientation;
using util::JawsParams;

// Boxes and volumes of planar solids come out exact to rounding.
constexpr double kExact = 1e-9;

double volumeOf(const Ptr<BRepBody>& body) { return test_support::volumeOf(adsk::testing::shapeOf(body)); }

double sharedVolume(const Ptr<BRepBody>& a, const Ptr<BRepBody>& b) {
  return test_support::sharedVolume(adsk::testing::shapeOf(a), adsk::testing::shapeOf(b));
}

// The body's position in the jaw frame of the orientation: its box's centre
// along the opening direction, the third axis and the spindle direction, and
// its extents along them.
struct FramePlacement {
  double along_opening, along_third, along_spindle;
  double extent_opening, extent_third, extent_spindle;
};

FramePlacement placementOf(const GripnestsOrientation& orientation, const Ptr<BRepBody>& body) {
  Ptr<adsk::core::OrientedBoundingBox3D> box = util::get_oriented_bounding_box(orientation, body);
  Ptr<adsk::core::Point3D> c = box->centerPoint();
  auto along = [&c](const Ptr<Vector3D>& d) { return c->x() * d->x() + c->y() * d->y() + c->z() * d->z(); };
  return {along(orientation.opening_direction),
          along(orientation.third_axis),
          along(orientation.spindle_direction),
          box->length(),
          box->width(),
          box->height()};
}

class JawStockCreation : public HostTest {
 protected:
  // The jaws made for the part, sorted along the opening direction; both
  // checked to be valid solids.
  std::vector<Ptr<BRepBody>> createJaws(const Ptr<BRepBody>& part, const GripnestsOrientation& orientation,
                                        const JawsParams& jaws) {
    Ptr<ObjectCollection> out = ObjectCollection::create();
    EXPECT_TRUE(util::create_jaw_stock_bodies(part, orientation, jaws, out));
    std::vector<Ptr<BRepBody>> bodies;
    for (size_t i = 0; i < out->count(); ++i) bodies.push_back(out->item(i));
    EXPECT_EQ(bodies.size(), 2u);
    for (const Ptr<BRepBody>& body : bodies) {
      EXPECT_TRUE(body);
      if (body) {
        EXPECT_TRUE(test_support::isValidSolid(adsk::testing::shapeOf(body)));
      }
    }
    std::sort(bodies.begin(), bodies.end(), [&](const Ptr<BRepBody>& a, const Ptr<BRepBody>& b) {
      return placementOf(orientation, a).along_opening < placementOf(orientation, b).along_opening;
    });
    return bodies;
  }

  // Each jaw is a width x length x height block, top z above the part's
  // bottom, one on each side of the gap about the part's centre shifted by
  // x and y.
  static void expectPlacedAsAsked(const GripnestsOrientation& orientation, const Ptr<BRepBody>& part,
                                  const std::vector<Ptr<BRepBody>>& jaws, const JawsParams& asked,
                                  double tolerance) {
    ASSERT_EQ(jaws.size(), 2u);
    const FramePlacement p = placementOf(orientation, part);
    const double top = p.along_spindle - p.extent_spindle / 2 + asked.z;
    const double offsets[2] = {-(asked.gap / 2 + asked.width / 2), asked.gap / 2 + asked.width / 2};
    for (int side = 0; side < 2; ++side) {
      const FramePlacement j = placementOf(orientation, jaws[side]);
      EXPECT_NEAR(j.extent_opening, asked.width, tolerance) << side;
      EXPECT_NEAR(j.extent_third, asked.length, tolerance) << side;
      EXPECT_NEAR(j.extent_spindle, asked.height, tolerance) << side;
      EXPECT_NEAR(j.along_opening, p.along_opening + asked.x + offsets[side], tolerance) << side;
      EXPECT_NEAR(j.along_third, p.along_third + asked.y, tolerance) << side;
      EXPECT_NEAR(j.along_spindle + j.extent_spindle / 2, top, tolerance) << side;
      EXPECT_NEAR(volumeOf(jaws[side]), asked.width * asked.length * asked.height, tolerance) << side;
    }
    EXPECT_NEAR(sharedVolume(jaws[0], jaws[1]), 0.0, tolerance);
  }

  static size_t extrudeCount() { return root()->features()->extrudeFeatures()->count(); }
};

TEST_F(JawStockCreation, AxisAlignedPartGetsItsJawsWhereAsked) {
  // The part spans x 1..6, y 2..5, z 3..5; the spindle comes from +z and the
  // jaws open along +x, so the third axis is +y.
  Ptr<BRepBody> part = addBox(5, 3, 2, 1, 2, 3);
  GripnestsOrientation orientation(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
  ASSERT_TRUE(orientation.valid);
  const JawsParams asked{4, 2, 1.5, 1, 0.3, -0.2, 0.9};
  LogMark mark;
  std::vector<Ptr<BRepBody>> jaws = createJaws(part, orientation, asked);
  ASSERT_EQ(jaws.size(), 2u);
  // Top centre: the part's centre (3.5, 3.5, 4) shifted by x and y, 0.9 above
  // the part's bottom at z = 3.
  EXPECT_EQ(mark.linesSince(), std::vector{info("centre_top_of_jaws: (3.800000, 3.300000, 3.900000)")});
  expectPlacedAsAsked(orientation, part, jaws, asked, kExact);

  // The jaws span x 1.3..3.3 and 4.3..6.3, y 1.3..5.3, z 2.4..3.9: across
  // the part's whole width, 0.9 up its height, and 2 and 1.7 into it.
  EXPECT_NEAR(sharedVolume(jaws[0], part), 2.0 * 3 * 0.9, kExact);
  EXPECT_NEAR(sharedVolume(jaws[1], part), 1.7 * 3 * 0.9, kExact);

  // Left behind: the spindle-face plane and the jaw-top plane, the jaw
  // sketch with its two rectangles, two extrusions; the temporary ones went.
  EXPECT_EQ(root()->constructionPlanes()->count(), 2u);
  ASSERT_EQ(root()->sketches()->count(), 1u);
  EXPECT_EQ(root()->sketches()->item(0)->sketchCurves()->sketchLines()->count(), 8u);
  EXPECT_EQ(extrudeCount(), 2u);
  EXPECT_EQ(root()->bRepBodies()->count(), 3u);
}

TEST_F(JawStockCreation, RealPartTurnedAboutTwoAxesGetsFittedJaws) {
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  ASSERT_TRUE(importer->importToTarget(
      importer->createSTEPImportOptions(std::string(GRIPNESTS_TEST_DATA) + "/trimesh_featuretype.STEP"),
      root()));
  Ptr<BRepBody> imported = root()->bRepBodies()->item(0);
  gp_Trsf aboutX, aboutZ;
  aboutX.SetRotation(gp_Ax1(gp::Origin(), gp::DX()), 0.6);
  aboutZ.SetRotation(gp_Ax1(gp::Origin(), gp::DZ()), -1.1);
  const gp_Trsf turn = aboutZ * aboutX;
  Ptr<BRepBody> part =
      adsk::testing::addBody(BRepBuilderAPI_Transform(adsk::testing::shapeOf(imported), turn, true).Shape());
  ASSERT_TRUE(imported->deleteMe());
  // The block's faces that faced +z and +x before the turn.
  const gp_Dir up = gp::DZ().Transformed(turn), side = gp::DX().Transformed(turn);
  GripnestsOrientation orientation(faceFacing(part, up.X(), up.Y(), up.Z()),
                                   faceFacing(part, side.X(), side.Y(), side.Z()));
  ASSERT_TRUE(orientation.valid);
  ASSERT_GT(std::abs(orientation.spindle_direction->x()), 0.1);
  ASSERT_GT(std::abs(orientation.spindle_direction->y()), 0.1);

  JawsParams asked;
  ASSERT_TRUE(util::compute_jaws_params(part, orientation, util::GripnestsParams(), asked));
  asked.x = 0.25;
  asked.y = -0.4;
  std::vector<Ptr<BRepBody>> jaws = createJaws(part, orientation, asked);
  ASSERT_EQ(jaws.size(), 2u);
  expectPlacedAsAsked(orientation, part, jaws, asked, 1e-6);
  // The part passes through both jaws, and stands out above their top.
  EXPECT_GT(sharedVolume(jaws[0], part), 1.0);
  EXPECT_GT(sharedVolume(jaws[1], part), 1.0);
}

TEST_F(JawStockCreation, JawsThatOverlapIntoOneRegionGiveOneJawAndFalse) {
  // With the gap at minus the width the two rectangles coincide: the sketch
  // has one profile, so the second extrusion has none to sweep.
  Ptr<BRepBody> part = addBox(5, 3, 2);
  GripnestsOrientation orientation(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
  Ptr<ObjectCollection> out = ObjectCollection::create();
  EXPECT_FALSE(util::create_jaw_stock_bodies(part, orientation, {4, 2, 1.5, -2, 0, 0, 0.9}, out));
  ASSERT_EQ(out->count(), 1u);
  EXPECT_NEAR(volumeOf(Ptr<BRepBody>(out->item(0))), 4 * 2 * 1.5, kExact);
  EXPECT_EQ(extrudeCount(), 1u);
  EXPECT_EQ(root()->bRepBodies()->count(), 2u);
}

TEST_F(JawStockCreation, EachRefusedStepEndsTheBuildAndLeavesWhatWasMade) {
  enum Outcome { kFalse, kThrows };
  struct Case {
    const char* fault;
    int call;  // 0: the next call; k: the k-th call alone
    Outcome outcome;
    // Left in the design afterwards: planes, sketches, lines in the jaw
    // sketch, extrusions, bodies (the part among them), bodies in out.
    size_t planes, sketches, lines, extrusions, bodies, collected;
  } cases[] = {
      {"MeasureManager::getOrientedBoundingBox", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"OrientedBoundingBox3D::centerPoint", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"Point3D::copy", 0, kThrows, 0, 0, 0, 0, 1, 0},
      {"Vector3D::copy", 0, kThrows, 0, 0, 0, 0, 1, 0},
      {"ConstructionPlanes::createInput", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"ValueInput::createByReal", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"ConstructionPlanes::add", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"ConstructionPlanes::add", 2, kFalse, 0, 0, 0, 0, 1, 0},
      // The spindle-face plane stays as the missing offset plane's base.
      {"ConstructionPlanes::add", 3, kFalse, 1, 0, 0, 0, 1, 0},
      // The temporary plane goes with the sketch that could not be made.
      {"Sketches::add", 0, kFalse, 0, 0, 0, 0, 1, 0},
      {"Sketches::add", 2, kFalse, 2, 0, 0, 0, 1, 0},
      // The temporary sketch and plane are deleted before the throw.
      {"Sketch::modelToSketchSpace", 0, kThrows, 0, 0, 0, 0, 1, 0},
      {"Sketch::modelToSketchSpace", 2, kThrows, 2, 1, 0, 0, 1, 0},
      {"Design::rootComponent", 0, kThrows, 0, 0, 0, 0, 1, 0},
      {"Sketch::sketchCurves", 0, kThrows, 2, 1, 0, 0, 1, 0},
      {"SketchCurves::sketchLines", 0, kFalse, 2, 1, 0, 0, 1, 0},
      {"Vector3D::create", 0, kFalse, 2, 1, 0, 0, 1, 0},
      {"Sketch::transform", 0, kThrows, 2, 1, 0, 0, 1, 0},
      {"Point3D::create", 0, kThrows, 2, 1, 0, 0, 1, 0},
      {"Point3D::transformBy", 0, kFalse, 2, 1, 0, 0, 1, 0},
      // The second jaw's first corner: the first rectangle stays.
      {"Point3D::transformBy", 4, kFalse, 2, 1, 4, 0, 1, 0},
      {"SketchLines::addThreePointRectangle", 0, kFalse, 2, 1, 0, 0, 1, 0},
      {"SketchLines::addThreePointRectangle", 2, kFalse, 2, 1, 4, 0, 1, 0},
      {"Sketch::profiles", 0, kThrows, 2, 1, 8, 0, 1, 0},
      {"Component::features", 0, kThrows, 2, 1, 8, 0, 1, 0},
      {"Features::extrudeFeatures", 0, kFalse, 2, 1, 8, 0, 1, 0},
      {"ExtrudeFeatures::createInput", 0, kFalse, 2, 1, 8, 0, 1, 0},
      // A second extrusion refused: the first jaw stays, in the design and
      // in out.
      {"ExtrudeFeatures::createInput", 2, kFalse, 2, 1, 8, 1, 2, 1},
      {"ExtrudeFeatureInput::setDistanceExtent", 0, kFalse, 2, 1, 8, 0, 1, 0},
      {"ExtrudeFeatures::add", 0, kFalse, 2, 1, 8, 0, 1, 0},
      {"ExtrudeFeatures::add", 2, kFalse, 2, 1, 8, 1, 2, 1},
      // The feature and its body exist; the body is not collected.
      {"ExtrudeFeature::bodies", 0, kFalse, 2, 1, 8, 1, 2, 0},
      {"BRepBodies::item", 0, kFalse, 2, 1, 8, 1, 2, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Ptr<BRepBody> part = addBox(5, 3, 2);
    GripnestsOrientation orientation(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
    ASSERT_TRUE(orientation.valid);
    Ptr<ObjectCollection> out = ObjectCollection::create();
    {
      adsk::testing::FaultScope fault;
      if (c.call == 0)
        adsk::testing::failNext(c.fault);
      else
        adsk::testing::failCall(c.fault, c.call);
      if (c.outcome == kFalse)
        EXPECT_FALSE(util::create_jaw_stock_bodies(part, orientation, {4, 2, 1.5, 1, 0, 0, 0.9}, out))
            << c.fault << " " << c.call;
      else
        EXPECT_THROW(util::create_jaw_stock_bodies(part, orientation, {4, 2, 1.5, 1, 0, 0, 0.9}, out),
                     std::exception)
            << c.fault << " " << c.call;
    }
    EXPECT_EQ(root()->constructionPlanes()->count(), c.planes) << c.fault << " " << c.call;
    ASSERT_EQ(root()->sketches()->count(), c.sketches) << c.fault << " " << c.call;
    if (c.sketches > 0) {
      EXPECT_EQ(root()->sketches()->item(0)->sketchCurves()->count(), c.lines) << c.fault << " " << c.call;
    }
    EXPECT_EQ(extrudeCount(), c.extrusions) << c.fault << " " << c.call;
    EXPECT_EQ(root()->bRepBodies()->count(), c.bodies) << c.fault << " " << c.call;
    EXPECT_EQ(out->count(), c.collected) << c.fault << " " << c.call;
  }

  // Without a collection to take them, the first jaw is made and then the
  // build throws.
  TearDown();
  SetUp();
  Ptr<BRepBody> part = addBox(5, 3, 2);
  GripnestsOrientation orientation(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
  Ptr<ObjectCollection> none;
  EXPECT_THROW(util::create_jaw_stock_bodies(part, orientation, {4, 2, 1.5, 1, 0, 0, 0.9}, none),
               std::exception);
  EXPECT_EQ(extrudeCount(), 1u);
}

}  // namespace
