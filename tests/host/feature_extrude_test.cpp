// Extrude features: profiles swept along their sketch's normal by each kind
// of extent, into new bodies or intersected with participant bodies, and the
// inputs and adds the host refuses.
#include <adsk/fusion/ExtentDefinition.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <functional>
#include <limits>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::core::ValueInput;
using adsk::testing::FaultScope;

// The body's extent along z.
std::pair<double, double> heightRange(const Ptr<BRepBody>& body) {
  Bnd_Box box;
  // With both flags false the box is computed from the geometry itself, leaving out any
  // triangulation and the shape's tolerances. Bounds widened by a tolerance would not hold to the
  // 1e-9 the callers compare with.
  BRepBndLib::AddOptimal(adsk::testing::shapeOf(body), box, false, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return {z0, z1};
}

// The refusal tests also pass zero, infinity and NaN through here. They look only at what the
// setter returns, so it does not matter to them whether this step or the setter turns the value
// down.
Ptr<DistanceExtentDefinition> distance(double value) {
  return DistanceExtentDefinition::create(ValueInput::createByReal(value));
}

class ExtrudeTest : public SketchTest {
 protected:
  // Walks from the root again on each call and dereferences every link. A test that makes one of
  // these links fail therefore has to walk the chain by hand, checking each step.
  Ptr<ExtrudeFeatures> extrudes() { return root()->features()->extrudeFeatures(); }
};

// One way of setting an extent and the span it must give. The bottom and top are z values in model
// space, not distances from the sketch plane.
struct ExtentCase {
  const char* name;
  std::function<bool(const Ptr<ExtrudeFeatureInput>&)> setExtent;
  double bottom, top;
};

// A distance counts from the plane for each side, so symmetric cases span twice their value: 1
// gives 0 to 2, and 2 gives -1 to 3. With two sides the first goes along the normal and the second
// against it: 2 and 0.5 give 1 + 2 = 3 and 1 - 0.5 = 0.5.
TEST_F(ExtrudeTest, EachExtentSweepsItsSpanAlongTheNormal) {
  // The sketch lies at z = 1 with its normal along +z.
  const ExtentCase cases[] = {
      {"one side", [](auto in) { return in->setOneSideExtent(distance(3), PositiveExtentDirection); }, 1, 4},
      {"one side, negative distance",
       [](auto in) { return in->setOneSideExtent(distance(-3), PositiveExtentDirection); }, -2, 1},
      {"one side against the normal",
       [](auto in) { return in->setOneSideExtent(distance(3), NegativeExtentDirection); }, -2, 1},
      {"one side, symmetric",
       [](auto in) { return in->setOneSideExtent(distance(1), SymmetricExtentDirection); }, 0, 2},
      {"two sides", [](auto in) { return in->setTwoSidesExtent(distance(2), distance(0.5)); }, 0.5, 3},
      {"distance", [](auto in) { return in->setDistanceExtent(false, ValueInput::createByReal(2)); }, 1, 3},
      {"negative distance",
       [](auto in) { return in->setDistanceExtent(false, ValueInput::createByReal(-2)); }, -1, 1},
      {"symmetric distance", [](auto in) { return in->setDistanceExtent(true, ValueInput::createByReal(2)); },
       -1, 3},
  };
  Ptr<Sketch> sketch = sketchAtHeight(1.0);
  rectangle(sketch, 0, 0, 2, 1);
  for (const ExtentCase& c : cases) {
    // Each case gets a fresh input, so no extent carries over from the case before. The same
    // profile serves them all, as adding a feature does not alter the sketch.
    Ptr<ExtrudeFeatureInput> input =
        extrudes()->createInput(sketch->profiles()->item(0), NewBodyFeatureOperation);
    ASSERT_TRUE(c.setExtent(input)) << c.name;
    Ptr<ExtrudeFeature> feature = extrudes()->add(input);
    ASSERT_TRUE(feature) << c.name;
    Ptr<BRepBodies> bodies = feature->bodies();
    ASSERT_EQ(bodies->count(), 1u) << c.name;
    auto [bottom, top] = heightRange(bodies->item(0));
    EXPECT_NEAR(bottom, c.bottom, 1e-9) << c.name;
    EXPECT_NEAR(top, c.top, 1e-9) << c.name;
    // The rectangle covers 2 x 1 = 2, so the first case must hold 2 x (4 - 1) = 6. This catches a
    // body with the right height but the wrong section.
    EXPECT_NEAR(volumeOf(bodies->item(0)), 2.0 * (c.top - c.bottom), 1e-9) << c.name;
  }
  // The spans overlap, yet every case keeps its own feature and body: new bodies are not merged
  // with those already there.
  EXPECT_EQ(extrudes()->count(), std::size(cases));
  EXPECT_EQ(root()->bRepBodies()->count(), std::size(cases) + 1);  // and the helper block
}

TEST_F(ExtrudeTest, NewBodiesAreTheConnectedSolidsOfTheSweep) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 2, 2);
  sketch->sketchCurves()->sketchCircles()->addByCenterRadius(at(1, 1), 0.5);  // disc and ring touch
  rectangle(sketch, 2, 0, 3, 1);                                              // touches the square
  rectangle(sketch, 5, 5, 6, 6);                                              // apart
  // The four profiles are the disc, the ring round it, the small square beside them and the square
  // apart. All go into one input, because joining happens among the profiles of a single sweep.
  Ptr<ObjectCollection> profiles = ObjectCollection::create();
  for (size_t i = 0; i < sketch->profiles()->count(); ++i) profiles->add(sketch->profiles()->item(i));
  ASSERT_EQ(profiles->count(), 4u);
  Ptr<ExtrudeFeatureInput> input = extrudes()->createInput(profiles, NewBodyFeatureOperation);
  ASSERT_TRUE(input->setOneSideExtent(distance(1), PositiveExtentDirection));
  Ptr<BRepBodies> bodies = extrudes()->add(input)->bodies();
  ASSERT_EQ(bodies->count(), 2u);
  // Sorted so that the test does not depend on the order in which the host lists the bodies. Ring
  // and disc make up the full 2 x 2 square, and with the 1 x 1 square at its side that is 5 for a
  // sweep of 1.
  std::vector<double> volumes = {volumeOf(bodies->item(0)), volumeOf(bodies->item(1))};
  std::sort(volumes.begin(), volumes.end());
  EXPECT_NEAR(volumes[0], 1.0, 1e-9);
  EXPECT_NEAR(volumes[1], 5.0, 1e-9);
}

TEST_F(ExtrudeTest, IntersectLeavesTheCommonPartsOfTheParticipants) {
  // A U of two prongs along y joined at y < 1, and a body the sweep misses.
  Ptr<BRepBody> fork =
      adsk::testing::addBody(BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(3, 4, 1).Shape(),
                                             BRepPrimAPI_MakeBox(gp_Pnt(1, 1, -1), 1, 5, 3).Shape())
                                 .Shape());
  // The first three arguments are sizes and the last three the position of the low corner, so this
  // box stands far from the fork and the sweep.
  Ptr<BRepBody> aside = addBox(1, 1, 1, 20, 20, 0);
  Ptr<Sketch> sketch = sketchAtHeight(0.0);
  // The strip covers y from 2 to 3, beyond the joined part of the U. It meets each prong in a 1 x
  // 1 x 1 cube, which gives two separate pieces with a total volume of 2.
  rectangle(sketch, -1, 2, 4, 3);  // across both prongs
  Ptr<ExtrudeFeatureInput> input =
      extrudes()->createInput(sketch->profiles()->item(0), IntersectFeatureOperation);
  ASSERT_TRUE(input->setOneSideExtent(distance(1), PositiveExtentDirection));
  // Both bodies are named as participants, so what happens to the one the sweep misses is decided
  // by the add and not by leaving it out.
  ASSERT_TRUE(input->participantBodies({fork, aside}));
  Ptr<ExtrudeFeature> feature = extrudes()->add(input);
  ASSERT_TRUE(feature);
  Ptr<BRepBodies> pieces = feature->bodies();
  ASSERT_EQ(pieces->count(), 2u);
  // The participant itself became the first piece; the second is new.
  EXPECT_EQ(pieces->item(0), fork);
  EXPECT_NEAR(volumeOf(pieces->item(0)) + volumeOf(pieces->item(1)), 2.0, 1e-9);
  // A participant with nothing in common with the sweep is left whole, not emptied or deleted, as
  // long as another participant is met.
  EXPECT_NEAR(volumeOf(aside), 1.0, 1e-12);
  EXPECT_TRUE(aside->isValid());
}

TEST_F(ExtrudeTest, CutTakesTheSweepFromTheParticipants) {
  Ptr<BRepBody> block = addBox(4, 4, 2);
  Ptr<BRepFaces> facesBefore = block->faces();
  // Taken before the cut on purpose: the last check needs a face handed out while the block still
  // had its old shape.
  Ptr<BRepFace> face = facesBefore->item(0);
  Ptr<Sketch> sketch = sketchAtHeight(2.0);
  sketch->sketchCurves()->sketchCircles()->addByCenterRadius(at(2, 2), 1.0);
  Ptr<ExtrudeFeatureInput> input = extrudes()->createInput(sketch->profiles()->item(0), CutFeatureOperation);
  // The sketch lies on the block's top at z = 2, so the sweep has to go against the normal to
  // enter the material. It removes a disc of radius 1 and depth 1, that is pi out of 4 x 4 x 2 =
  // 32.
  ASSERT_TRUE(input->setOneSideExtent(distance(1), NegativeExtentDirection));
  ASSERT_TRUE(input->participantBodies({block}));
  ASSERT_TRUE(extrudes()->add(input));
  EXPECT_NEAR(volumeOf(block), 32.0 - kPi, 1e-9);
  // The body changed: entities handed out before are gone.
  EXPECT_FALSE(face->isValid());
}

TEST_F(ExtrudeTest, RefusedInputsAndAdds) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 1, 1);
  Ptr<Profile> profile = sketch->profiles()->item(0);
  Ptr<Sketch> other = sketchAtHeight(3.0);
  rectangle(other, 0, 0, 1, 1);
  Ptr<ObjectCollection> mixed = ObjectCollection::create();
  mixed->add(profile);
  mixed->add(other->profiles()->item(0));
  // All profiles of one input must come from the same sketch; these two lie in different ones.
  EXPECT_FALSE(extrudes()->createInput(mixed, NewBodyFeatureOperation));
  EXPECT_FALSE(extrudes()->createInput(sketch, NewBodyFeatureOperation));
  // The profile is a good one here, so it is the operation alone that is refused.
  EXPECT_FALSE(extrudes()->createInput(profile, JoinFeatureOperation));

  Ptr<ExtrudeFeatureInput> input = extrudes()->createInput(profile, NewBodyFeatureOperation);
  ASSERT_TRUE(input);
  EXPECT_FALSE(extrudes()->add(input));  // no extent yet
  EXPECT_FALSE(input->setOneSideExtent(distance(0), PositiveExtentDirection));
  // The third argument is the taper angle. A taper other than zero is refused, while an explicit
  // zero is accepted further down.
  EXPECT_FALSE(input->setOneSideExtent(distance(1), PositiveExtentDirection, ValueInput::createByReal(0.1)));
  EXPECT_FALSE(input->setTwoSidesExtent(distance(0), distance(0)));
  for (bool symmetric : {false, true}) {
    // Values as small as 1e-12 count as zero whatever their sign, whereas a plain negative
    // distance is allowed and sweeps the other way.
    for (double d : {0.0, 1e-12, -1e-12, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
      EXPECT_FALSE(input->setDistanceExtent(symmetric, ValueInput::createByReal(d))) << d << " " << symmetric;
  }
  EXPECT_FALSE(
      input->setOneSideExtent(distance(std::numeric_limits<double>::infinity()), PositiveExtentDirection));
  EXPECT_FALSE(input->setTwoSidesExtent(distance(1), distance(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_FALSE(input->setOneSideExtent(nullptr, PositiveExtentDirection));
  EXPECT_FALSE(DistanceExtentDefinition::create(nullptr));
  // This has to succeed: once the input has a valid extent, the refused add below can only come
  // from the changed sketch.
  ASSERT_TRUE(input->setOneSideExtent(distance(1), PositiveExtentDirection, ValueInput::createByReal(0.0)));
  Ptr<BRepBody> gone = addBox(1, 1, 1);
  ASSERT_TRUE(gone->deleteMe());
  EXPECT_FALSE(input->participantBodies({gone}));
  // The sketch changed after the input was made: its profile is out of date.
  sketch->sketchCurves()->sketchLines()->addByTwoPoints(at(0.5, 0), at(0.5, 1));
  // The new line splits the unit square at x = 0.5, so the region the input was made from is no
  // longer a profile of the sketch.
  EXPECT_FALSE(extrudes()->add(input));
  // Refused adds must leave no feature behind, neither the one without an extent nor the one with
  // the old profile.
  EXPECT_EQ(extrudes()->count(), 0u);

  // An intersect whose sweep meets no participant changes nothing.
  Ptr<BRepBody> far = addBox(1, 1, 1, 50, 50, 0);
  // Uses the other sketch, which has not changed since its profile was read, so an outdated
  // profile cannot be the cause of this refusal.
  Ptr<ExtrudeFeatureInput> missing =
      extrudes()->createInput(other->profiles()->item(0), IntersectFeatureOperation);
  missing->setOneSideExtent(distance(1), PositiveExtentDirection);
  missing->participantBodies({far});
  EXPECT_FALSE(extrudes()->add(missing));
  EXPECT_NEAR(volumeOf(far), 1.0, 1e-12);
}

TEST_F(ExtrudeTest, InjectedFaults) {
  Ptr<Sketch> sketch = sketchAtHeight();
  rectangle(sketch, 0, 0, 1, 1);
  Ptr<Profile> profile = sketch->profiles()->item(0);
  for (const char* operation :
       {"Component::features", "Features::extrudeFeatures", "Features::combineFeatures"}) {
    FaultScope fault(operation);
    Ptr<Features> features = root()->features();
    // The chain stops at the first null, so this one expression serves for a fault in any of the
    // three operations and never dereferences a failed link.
    EXPECT_FALSE(features && features->extrudeFeatures() && features->combineFeatures()) << operation;
  }
  {
    FaultScope fault("ExtrudeFeatures::createInput");
    EXPECT_FALSE(extrudes()->createInput(profile, NewBodyFeatureOperation));
  }
  Ptr<ExtrudeFeatureInput> input = extrudes()->createInput(profile, NewBodyFeatureOperation);
  for (const char* operation :
       {"ExtrudeFeatureInput::setOneSideExtent", "ExtrudeFeatureInput::setTwoSidesExtent",
        "ExtrudeFeatureInput::setDistanceExtent", "ExtrudeFeatureInput::participantBodies",
        "DistanceExtentDefinition::create"}) {
    FaultScope fault(operation);
    // The setters run in turn until one fails, so each named fault is reached. When the definition
    // cannot be created, the setter receives null and refuses that.
    EXPECT_FALSE(input->setOneSideExtent(distance(1), PositiveExtentDirection) &&
                 input->setTwoSidesExtent(distance(1), distance(1)) &&
                 input->setDistanceExtent(false, ValueInput::createByReal(1)) && input->participantBodies({}))
        << operation;
  }
  // Set again because the loop left whichever extent last succeeded.
  ASSERT_TRUE(input->setOneSideExtent(distance(1), PositiveExtentDirection));
  {
    FaultScope fault("ExtrudeFeatures::add");
    EXPECT_FALSE(extrudes()->add(input));
  }
  // The same input works once the fault is gone, so a failed add does not use it up.
  Ptr<ExtrudeFeature> feature = extrudes()->add(input);
  ASSERT_TRUE(feature);
  // Set only after the feature exists. A fault strikes one call and is then spent: the first read
  // fails and the second succeeds within the same scope.
  FaultScope fault("ExtrudeFeature::bodies");
  EXPECT_FALSE(feature->bodies());
  EXPECT_TRUE(feature->bodies());
}

}  // namespace
}  // namespace sketch_test
