// What the headless host program asks of the host beyond the add-in's
// needs: a body's volume and a face's centre for its summary and picks, and
// the timeline watch for progress.
#include <adsk/host/TimelineWatch.h>

#include <string>
#include <vector>

#include "support/host_fixture.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::HostTest;

constexpr double kExact = 1e-9;

using HostProgramSupport = HostTest;

TEST_F(HostProgramSupport, VolumeOfABodyAndCentreOfAFace) {
  Ptr<BRepBody> box = addBox(1, 2, 3, 1, 0, 0);
  EXPECT_NEAR(box->volume(), 6.0, kExact);
  // The box measures 1 x 2 x 3 and starts at x = 1, so the centre of its top is (1 + 0.5, 1, 3).
  Ptr<adsk::core::Point3D> top = faceFacing(box, 0, 0, 1)->centroid();
  EXPECT_NEAR(top->x(), 1.5, kExact);
  EXPECT_NEAR(top->y(), 1.0, kExact);
  EXPECT_NEAR(top->z(), 3.0, kExact);

  Ptr<BRepFace> side = faceFacing(box, 1, 0, 0);
  ASSERT_TRUE(box->deleteMe());
  // A deleted body answers with a volume of zero, and a face held from before gives a null centre.
  EXPECT_EQ(box->volume(), 0.0);
  EXPECT_FALSE(side->centroid());
}

TEST_F(HostProgramSupport, TheTimelineWatcherSeesNamedSketchesAndCuts) {
  std::vector<std::string> seen;
  adsk::host::watchTimeline(
      [&seen](const adsk::host::TimelineEntry& entry) { seen.push_back(entry.kind + " " + entry.name); });
  Ptr<BRepBody> jaw = addBox(4, 2, 2);
  jaw->name("jaw");
  // Reaches from z = -1 to 3, right through the jaw, which ends at 2.
  Ptr<BRepBody> tool = addBox(1, 1, 4, 1, 0.5, -1);
  Ptr<Sketch> sketch = root()->sketches()->add(faceFacing(jaw, 0, 0, 1));
  sketch->name("silhouette");
  Ptr<adsk::core::ObjectCollection> tools = adsk::core::ObjectCollection::create();
  tools->add(tool);
  Ptr<CombineFeatures> combines = root()->features()->combineFeatures();
  Ptr<CombineFeatureInput> cut = combines->createInput(jaw, tools);
  ASSERT_TRUE(cut->isNewComponent(false) && cut->operation(CutFeatureOperation));
  ASSERT_TRUE(combines->add(cut));
  // Null ends the watch. It must end before the test returns, since the callback holds a reference
  // to the local list.
  adsk::host::watchTimeline(nullptr);
  sketch->name("after the watch");

  // The sketch is reported under its given name, the cut under its target body's name; naming the
  // body adds no entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"Sketch silhouette", "CombineFeature jaw"}));
}

}  // namespace
