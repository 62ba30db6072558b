// The design and feature helpers: finding the design, offset planes,
// extrusions, copies and cuts in the root component, and how each failure of
// the host comes back (false, an empty handle, or std::exception).
#include "util/design_helpers.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <stdexcept>

#include "support/host_fixture.h"

namespace {

using adsk::core::ObjectCollection;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::testing::FaultScope;
using namespace adsk::fusion;

// GProp_GProps takes a density of 1 unless told otherwise, so the mass it reports is the volume.
double volumeOf(const Ptr<BRepBody>& body) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(adsk::testing::shapeOf(body), props);
  return props.Mass();
}

std::pair<double, double> heightRange(const Ptr<BRepBody>& body) {
  Bnd_Box box;
  // The two false arguments leave out the triangulation and the shape tolerance. With the
  // tolerance added, the box would be slightly larger than the body and the exact height
  // comparisons below would fail.
  BRepBndLib::AddOptimal(adsk::testing::shapeOf(body), box, false, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return {z0, z1};
}

// The tests share a sketch on a plane at z = 0 with normal +z, so an extrusion distance is
// directly a world height. The helper body exists to carry that plane and stands about 100 away in
// x and y, clear of the bodies built near the origin.
class DesignHelpers : public test_support::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The box is 1 high and starts at z = -1, which puts its top face, the one the plane is set
    // on, at z = 0.
    helper_ = addBox(1, 1, 1, 100, 100, -1);
    Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
    Ptr<ConstructionPlaneInput> input = planes->createInput();
    input->setByOffset(faceFacing(helper_, 0, 0, 1), adsk::core::ValueInput::createByReal(0.0));
    plane_ = planes->add(input);
    sketch_ = root()->sketches()->add(plane_);
  }

  // A 2 x 1 rectangle on the sketch at z = 0, normal +z; its profile.
  Ptr<Profile> rectangleProfile() {
    sketch_->sketchCurves()->sketchLines()->addThreePointRectangle(
        Point3D::create(0, 0, 0), Point3D::create(2, 0, 0), Point3D::create(2, 1, 0));
    // The first profile is the right one as long as the sketch holds one rectangle. Call this once
    // per test; each call draws another rectangle on the same sketch.
    return sketch_->profiles()->item(0);
  }

  static Ptr<ObjectCollection> collectionOf(std::initializer_list<Ptr<BRepBody>> bodies) {
    Ptr<ObjectCollection> collection = ObjectCollection::create();
    for (const Ptr<BRepBody>& body : bodies) collection->add(body);
    return collection;
  }

  Ptr<BRepBody> helper_;
  Ptr<ConstructionPlane> plane_;
  Ptr<Sketch> sketch_;
};

TEST_F(DesignHelpers, IdentityMatrixAndTheDesign) {
  ASSERT_TRUE(util::identity_matrix);
  EXPECT_TRUE(util::identity_matrix->isEqualTo(adsk::core::Matrix3D::create()));
  Ptr<Design> design = util::find_design();
  ASSERT_TRUE(design);
  EXPECT_EQ(util::root_component(), design->rootComponent());
  // The design need not be the first product.
  adsk::testing::insertProduct(0, "CAMProductType");
  EXPECT_EQ(util::find_design(), design);
  for (const char* missing : {"Application::get", "Application::activeDocument", "Document::products"}) {
    // The fault ends with each pass of the loop, so one host call is failing at a time.
    FaultScope fault(missing);
    EXPECT_THROW(util::find_design(), std::exception) << missing;
  }
  FaultScope fault("Design::rootComponent");
  // The refusal comes back as an empty handle here. Helpers that go on to use the root component
  // turn the same fault into an exception, as create_offset_plane does below.
  EXPECT_FALSE(util::root_component());
}

TEST_F(DesignHelpers, ADocumentWithoutADesignHasNoRootComponent) {
  // The other product is put in at index 0 first, which moves the design to index 1, the one
  // removed next. The document is left with a product that is not a design.
  adsk::testing::insertProduct(0, "CAMProductType");
  ASSERT_TRUE(adsk::testing::removeProduct(1));
  EXPECT_FALSE(util::find_design());
  EXPECT_FALSE(util::root_component());
}

TEST_F(DesignHelpers, OffsetPlanes) {
  Ptr<ConstructionPlane> same = util::create_offset_plane(plane_, 0.0);
  ASSERT_TRUE(same);
  Ptr<ConstructionPlane> raised = util::create_offset_plane(plane_, 1.5);
  ASSERT_TRUE(raised);
  EXPECT_TRUE(same->geometry()->origin()->isEqualTo(plane_->geometry()->origin()));
  // The base plane lies at z = 0 and its normal is +z, so the offset of 1.5 is the new height.
  EXPECT_NEAR(raised->geometry()->origin()->z(), 1.5, 1e-12);
  EXPECT_TRUE(raised->geometry()->normal()->isEqualTo(plane_->geometry()->normal()));
  // The host adds no plane for an empty entity, and none when it refuses.
  EXPECT_FALSE(util::create_offset_plane(nullptr, 1.0));
  {
    FaultScope fault("ConstructionPlanes::add");
    EXPECT_FALSE(util::create_offset_plane(plane_, 1.0));
  }
  // These calls come before the plane is added, and a failure there throws, whereas a refused add
  // gives an empty handle.
  for (const char* missing :
       {"Design::rootComponent", "Component::constructionPlanes", "ConstructionPlanes::createInput"}) {
    FaultScope fault(missing);
    EXPECT_THROW(util::create_offset_plane(plane_, 1.0), std::exception) << missing;
  }
}

TEST_F(DesignHelpers, ExtrudeNewBodyOneAndTwoSides) {
  Ptr<Profile> profile = rectangleProfile();
  Ptr<BRepBodies> out;
  ASSERT_TRUE(util::extrude_new_body(out, profile, 2.5));
  ASSERT_EQ(out->count(), 1u);
  EXPECT_EQ(heightRange(out->item(0)), std::make_pair(0.0, 2.5));
  Ptr<BRepBodies> twoSides;
  // The first distance runs along the normal and the second against it, so 1.0 and 0.5 reach from
  // z = -0.5 to 1.0. Over the 2 x 1 rectangle that is a volume of 2 * 1.5 = 3.
  ASSERT_TRUE(util::extrude_new_body_two_sides(twoSides, profile, 1.0, 0.5));
  auto [bottom, top] = heightRange(twoSides->item(0));
  EXPECT_NEAR(bottom, -0.5, 1e-12);
  EXPECT_NEAR(top, 1.0, 1e-12);
  EXPECT_NEAR(volumeOf(twoSides->item(0)), 3.0, 1e-9);
  // The distance extent runs against the normal for a negative distance.
  Ptr<BRepBodies> below;
  ASSERT_TRUE(util::extrude_new_body_by_distance(below, profile, -1.5));
  EXPECT_EQ(heightRange(below->item(0)), std::make_pair(-1.5, 0.0));
  Ptr<BRepBodies> none;
  // A distance of zero gives no body: the call reports false and the output handle stays empty.
  EXPECT_FALSE(util::extrude_new_body_by_distance(none, profile, 0.0));
  EXPECT_FALSE(none);
}

TEST_F(DesignHelpers, ExtrudeNewBodyFailures) {
  Ptr<Profile> profile = rectangleProfile();
  // Refusals before the feature exists leave out as it was.
  for (const char* refused :
       {"Features::extrudeFeatures", "ExtrudeFeatures::createInput", "ExtrudeFeatureInput::setOneSideExtent",
        "ValueInput::createByReal", "ExtrudeFeatures::add"}) {
    FaultScope fault(refused);
    // The handle starts out filled, since an empty one could not show whether a failed call had
    // cleared it.
    Ptr<BRepBodies> out = root()->bRepBodies();
    EXPECT_FALSE(util::extrude_new_body(out, profile, 1.0)) << refused;
    EXPECT_TRUE(out) << refused;
  }
  {
    FaultScope fault("ExtrudeFeatureInput::setTwoSidesExtent");
    Ptr<BRepBodies> out;
    EXPECT_FALSE(util::extrude_new_body_two_sides(out, profile, 1.0, 1.0));
  }
  {
    FaultScope fault("ExtrudeFeatureInput::setDistanceExtent");
    Ptr<BRepBodies> out;
    EXPECT_FALSE(util::extrude_new_body_by_distance(out, profile, 1.0));
  }
  {
    // Once the feature exists, out receives its bodies, here none.
    FaultScope fault("ExtrudeFeature::bodies");
    Ptr<BRepBodies> out = root()->bRepBodies();
    EXPECT_FALSE(util::extrude_new_body(out, profile, 1.0));
    EXPECT_FALSE(out);
  }
  // Without a root component or its features the call throws; it does not return false as it does
  // for the refusals above.
  for (const char* missing : {"Design::rootComponent", "Component::features"}) {
    FaultScope fault(missing);
    Ptr<BRepBodies> out;
    EXPECT_THROW(util::extrude_new_body(out, profile, 1.0), std::exception) << missing;
  }
}

TEST_F(DesignHelpers, IntersectExtrudeProfile) {
  Ptr<BRepBody> part = addBox(1, 1, 4, 0.5, 0, -1);
  // The box spans z = -1 to 3 and lies within the rectangle in x and y, so the extrusion from 0 to
  // 1 keeps a cube of volume 1.
  Ptr<BRepBodies> slices = util::intersect_extrude_profile(part, rectangleProfile(), 1.0);
  ASSERT_TRUE(slices);
  ASSERT_EQ(slices->count(), 1u);
  // The intersection changes the part in place: the body in the result is the part itself, so a
  // caller that still needs the whole part has to copy it first.
  EXPECT_EQ(slices->item(0), part);
  EXPECT_NEAR(volumeOf(part), 1.0, 1e-9);  // 1 x 1 of its foot, 1 high
  // The profile is fetched from the sketch because calling rectangleProfile again would draw a
  // second rectangle. The first part is already cut down, so the failures get a fresh box.
  Ptr<Profile> profile = sketch_->profiles()->item(0);
  Ptr<BRepBody> other = addBox(1, 1, 4, 0.5, 0, -1);
  for (const char* refused : {"ExtrudeFeatureInput::setOneSideExtent",
                              "ExtrudeFeatureInput::participantBodies", "ExtrudeFeatures::add"}) {
    FaultScope fault(refused);
    EXPECT_FALSE(util::intersect_extrude_profile(other, profile, 1.0)) << refused;
  }
  // A missing extrudeFeatures or createInput throws here, while extrude_new_body answers the same
  // two faults with false. Callers cannot treat the two helpers alike.
  for (const char* missing :
       {"Features::extrudeFeatures", "ExtrudeFeatures::createInput", "Component::features"}) {
    FaultScope fault(missing);
    EXPECT_THROW(util::intersect_extrude_profile(other, profile, 1.0), std::exception) << missing;
  }
  // The full 1 * 1 * 4 is still there after every refusal so far. This check has to stand before
  // the last fault, where the feature is really made.
  EXPECT_NEAR(volumeOf(other), 4.0, 1e-12);
  // The feature is made, but its bodies are refused.
  FaultScope fault("ExtrudeFeature::bodies");
  EXPECT_FALSE(util::intersect_extrude_profile(other, profile, 1.0));
}

TEST_F(DesignHelpers, CopyBodyToRoot) {
  Ptr<BRepBody> part = addBox(1, 2, 3);
  Ptr<BRepBody> copy = util::copy_body_to_root(part);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, part);
  EXPECT_NEAR(volumeOf(copy), 6.0, 1e-12);
  EXPECT_THROW(util::copy_body_to_root(nullptr), std::exception);
  {
    // The inner block ends this fault before the next one is set, so the missing root component is
    // tested by itself.
    FaultScope fault("BRepBody::copyToComponent");
    EXPECT_FALSE(util::copy_body_to_root(part));
  }
  FaultScope fault("Design::rootComponent");
  // A missing root component gives an empty handle here, although the extrude and plane helpers
  // throw for it.
  EXPECT_FALSE(util::copy_body_to_root(part));
}

TEST_F(DesignHelpers, CombineCutKeepsThenTakesTheTools) {
  Ptr<BRepBody> jaw1 = addBox(4, 2, 2, 0, 0, 0);
  Ptr<BRepBody> jaw2 = addBox(4, 2, 2, 0, 2, 0);
  // The jaws meet at y = 2 and the tool spans y = 1 to 3, so it bites a 1 x 1 x 1 cube out of
  // each: 16 - 1 = 15.
  Ptr<BRepBody> tool = addBox(1, 2, 1, 1, 1, 1);
  Ptr<ObjectCollection> tools = collectionOf({tool});
  // The order matters: the first cut keeps the tool, because the second needs the same collection.
  // The second cut consumes it, and the handle to the tool is no longer valid afterwards.
  ASSERT_TRUE(util::combine_cut(jaw1, tools, true));
  EXPECT_TRUE(tool->isValid());
  ASSERT_TRUE(util::combine_cut(jaw2, tools, false));
  EXPECT_FALSE(tool->isValid());
  EXPECT_NEAR(volumeOf(jaw1), 15.0, 1e-9);
  EXPECT_NEAR(volumeOf(jaw2), 15.0, 1e-9);
}

TEST_F(DesignHelpers, CombineCutFailures) {
  Ptr<BRepBody> jaw = addBox(4, 2, 2);
  // The tool lies wholly inside the jaw, so a cut that went through by mistake would show as 15
  // instead of 16 in the volume check below.
  Ptr<ObjectCollection> tools = collectionOf({addBox(1, 1, 1, 1, 1, 1)});
  for (const char* refused :
       {"CombineFeatures::createInput", "CombineFeatureInput::isNewComponent",
        "CombineFeatureInput::isKeepToolBodies", "CombineFeatureInput::operation", "CombineFeatures::add"}) {
    FaultScope fault(refused);
    EXPECT_FALSE(util::combine_cut(jaw, tools, true)) << refused;
  }
  EXPECT_NEAR(volumeOf(jaw), 16.0, 1e-12);
  // These three are needed to reach the combine features at all, and their failure throws; from
  // createInput onwards a refusal returns false.
  for (const char* missing : {"Design::rootComponent", "Component::features", "Features::combineFeatures"}) {
    FaultScope fault(missing);
    EXPECT_THROW(util::combine_cut(jaw, tools, true), std::exception) << missing;
  }
}

}  // namespace
