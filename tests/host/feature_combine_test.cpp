// Combine features: the union of the tool bodies cut from (or intersected
// with) the target, the tools kept or taken out of the design, and what the
// host refuses.
#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::testing::FaultScope;

class CombineTest : public SketchTest {
 protected:
  Ptr<CombineFeatures> combines() { return root()->features()->combineFeatures(); }

  // Runs the whole sequence from input to feature. A refusal at any step, whether the input, one
  // of its setters or the final add, comes back as the same empty handle, which lets the tests
  // below check refusals without knowing the step.
  Ptr<CombineFeature> combine(const Ptr<BRepBody>& target, const Ptr<ObjectCollection>& tools,
                              FeatureOperations operation, bool keep) {
    Ptr<CombineFeatureInput> input = combines()->createInput(target, tools);
    if (!input || !input->isNewComponent(false) || !input->isKeepToolBodies(keep) ||
        !input->operation(operation))
      return nullptr;
    return combines()->add(input);
  }

  // Keeps the order of the list and accepts an empty one, which gives the collection without tools
  // used below.
  static Ptr<ObjectCollection> collectionOf(std::initializer_list<Ptr<BRepBody>> bodies) {
    Ptr<ObjectCollection> collection = ObjectCollection::create();
    for (const Ptr<BRepBody>& body : bodies) collection->add(body);
    return collection;
  }
};

TEST_F(CombineTest, CutWithTheToolsKeptThenTakenAway) {
  // Two jaws, and two overlapping tools that reach into both.
  Ptr<BRepBody> jaw1 = addBox(4, 2, 2, 0, 0, 0);
  // The jaws meet at y = 2. The tools span y = 1 to 3 and z = 1 to 2, so they reach 1 into both
  // jaws, and along x they cover 1 to 2 and 1.5 to 2.5.
  Ptr<BRepBody> jaw2 = addBox(4, 2, 2, 0, 2, 0);
  Ptr<BRepBody> toolA = addBox(1, 2, 1, 1, 1, 1);
  Ptr<BRepBody> toolB = addBox(1, 2, 1, 1.5, 1, 1);
  Ptr<ObjectCollection> tools = collectionOf({toolA, toolB});

  Ptr<CombineFeature> first = combine(jaw1, tools, CutFeatureOperation, true);
  ASSERT_TRUE(first);
  // The cut changes the target in place, so the handle to the jaw stays good and is the feature's
  // own body.
  EXPECT_EQ(first->bodies()->item(0), jaw1);
  // The union's part in jaw 1 is 1.5 x 1 x 1; the tools are still there.
  EXPECT_NEAR(volumeOf(jaw1), 16.0 - 1.5, 1e-9);
  EXPECT_TRUE(toolA->isValid());
  EXPECT_EQ(root()->bRepBodies()->count(), 4u);

  // The same collection serves again, which works because the first cut kept its tools. This one
  // takes them out of the design.
  ASSERT_TRUE(combine(jaw2, tools, CutFeatureOperation, false));
  // Together the tools cover x = 1 to 2.5, which is 1.5. Counting their overlap twice would remove
  // 2.
  EXPECT_NEAR(volumeOf(jaw2), 16.0 - 1.5, 1e-9);
  EXPECT_FALSE(toolA->isValid());
  EXPECT_FALSE(toolB->isValid());
  // Of the four bodies the two jaws are left.
  EXPECT_EQ(root()->bRepBodies()->count(), 2u);
  EXPECT_EQ(combines()->count(), 2u);
}

TEST_F(CombineTest, IntersectKeepsTheCommonPart) {
  Ptr<BRepBody> target = addBox(2, 2, 2);
  // The two cubes share the range 1 to 2 on each axis, so the common part has volume 1.
  ASSERT_TRUE(combine(target, collectionOf({addBox(2, 2, 2, 1, 1, 1)}), IntersectFeatureOperation, false));
  EXPECT_NEAR(volumeOf(target), 1.0, 1e-9);
}

TEST_F(CombineTest, RefusedCombinesLeaveTheDesignAsItWas) {
  Ptr<BRepBody> target = addBox(2, 2, 2);
  Ptr<BRepBody> tool = addBox(1, 1, 1);
  Ptr<BRepBody> deleted = addBox(1, 1, 1);
  ASSERT_TRUE(deleted->deleteMe());
  EXPECT_FALSE(combines()->createInput(nullptr, collectionOf({tool})));
  EXPECT_FALSE(combines()->createInput(target, nullptr));
  Ptr<CombineFeatureInput> input = combines()->createInput(target, collectionOf({tool}));
  // A combine into a new component is refused by the setter itself.
  EXPECT_FALSE(input->isNewComponent(true));
  // An untouched input joins and does not keep its tools, so a caller who wants a cut or wants the
  // tools back must say so.
  EXPECT_EQ(input->operation(), JoinFeatureOperation);
  EXPECT_FALSE(input->isKeepToolBodies());
  const std::pair<const char*, Ptr<ObjectCollection>> refused[] = {
      {"the target among the tools", collectionOf({tool, target})},
      {"a deleted tool", collectionOf({deleted})},
      {"no tool", collectionOf({})},
  };
  // The tools are not kept here, so a combine that failed halfway could already have removed them.
  // The checks at the end rule that out.
  for (const auto& [what, tools] : refused)
    EXPECT_FALSE(combine(target, tools, CutFeatureOperation, false)) << what;
  // Join is the default on the input, yet a combine that uses it is refused.
  EXPECT_FALSE(combine(target, collectionOf({tool}), JoinFeatureOperation, false));
  // A cut that leaves nothing of the target.
  EXPECT_FALSE(combine(tool, collectionOf({target}), CutFeatureOperation, false));
  // The tool has been through a refused join and, as the target, a refused cut, and is still in
  // the design.
  EXPECT_TRUE(tool->isValid());
  EXPECT_NEAR(volumeOf(target), 8.0, 1e-12);
  EXPECT_EQ(combines()->count(), 0u);
}

TEST_F(CombineTest, InjectedFaults) {
  Ptr<BRepBody> target = addBox(2, 2, 2);
  Ptr<ObjectCollection> tools = collectionOf({addBox(1, 1, 1)});
  {
    // The braces end the scope, so the fault cannot reach the attempts that follow.
    FaultScope fault("CombineFeatures::createInput");
    EXPECT_FALSE(combines()->createInput(target, tools));
  }
  // The helper checks the result of each setter, so one refused setting is enough to stop it
  // before anything is added.
  for (const char* setter : {"CombineFeatureInput::isNewComponent", "CombineFeatureInput::isKeepToolBodies",
                             "CombineFeatureInput::operation"}) {
    FaultScope fault(setter);
    EXPECT_FALSE(combine(target, tools, CutFeatureOperation, true)) << setter;
  }
  {
    FaultScope fault("CombineFeatures::add");
    EXPECT_FALSE(combine(target, tools, CutFeatureOperation, true));
  }
  // Five refused attempts have gone by and the target still has its full volume. The tools were to
  // be kept, so the same collection works for the attempt that succeeds.
  EXPECT_NEAR(volumeOf(target), 8.0, 1e-12);
  Ptr<CombineFeature> feature = combine(target, tools, CutFeatureOperation, true);
  ASSERT_TRUE(feature);
  // Set after the feature exists, since the fault concerns reading its bodies and not making it.
  FaultScope fault("CombineFeature::bodies");
  EXPECT_FALSE(feature->bodies());
}

}  // namespace
}  // namespace sketch_test
