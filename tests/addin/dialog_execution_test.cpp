// OK on the dialog, on a real part: the jaw stock made from the dialog's
// values or the picked jaws, the pocket cut into both, and what the user
// sees when the job cannot run or breaks down; and the destroy line.
#include "job_dialog_fixture.h"
#include "support/geometry_checks.h"
#include "util/jaw_stock_creation.h"
#include "util/measuring.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::fusion::BRepBody;
using adsk::testing::FaultScope;
using test_support::isValidSolid;
using test_support::kNoVolume;
using test_support::sharedVolume;
using test_support::volumeOf;

const std::string kDestroyLine = "Brannik Clampwright Command Destroy Event";

class ExecutionTest : public JobDialogTest {
 protected:
  // The design's bodies but the part, in creation order.
  std::vector<Ptr<BRepBody>> otherBodies() const {
    std::vector<Ptr<BRepBody>> bodies;
    for (size_t i = 0; i < root()->bRepBodies()->count(); ++i)
      if (root()->bRepBodies()->item(i) != part) bodies.push_back(root()->bRepBodies()->item(i));
    return bodies;
  }
  // Two jaws of the fitted stock made beforehand, as a user keeps them.
  std::vector<Ptr<BRepBody>> madeJaws() {
    Ptr<adsk::core::ObjectCollection> made = adsk::core::ObjectCollection::create();
    EXPECT_TRUE(util::create_jaw_stock_bodies(part, util::GripnestsOrientation(top, side), fitted(), made));
    return {made->item(0), made->item(1)};
  }
  // Each jaw a sound solid that shares no volume with the part and lost
  // some where the part passes through it.
  void expectPocketed(const std::vector<Ptr<BRepBody>>& jaws, double stockVolume) const {
    ASSERT_EQ(jaws.size(), 2u);
    for (const Ptr<BRepBody>& jaw : jaws) {
      const TopoDS_Shape shape = adsk::testing::shapeOf(jaw);
      EXPECT_TRUE(isValidSolid(shape));
      EXPECT_LT(sharedVolume(shape, adsk::testing::shapeOf(part)), kNoVolume);
      EXPECT_LT(volumeOf(shape), stockVolume - 1e-3);
    }
  }
};

TEST_F(ExecutionTest, OKWithoutJawsCutsTheStockTheDialogHolds) {
  pickPartAndFaces();
  const util::JawsParams fit = fitted();
  const double typed = fit.length + 1.0;
  ASSERT_TRUE(session->typeValue("jg_length", std::to_string(typed * 10) + " mm"));
  LogMark mark;
  ASSERT_TRUE(session->pressOK());
  EXPECT_TRUE(session->handlerFailures().empty());
  EXPECT_TRUE(mark.has(kDestroyLine));

  // The typed length, not a new fit, reached the stock.
  std::vector<Ptr<BRepBody>> jaws = otherBodies();
  ASSERT_EQ(jaws.size(), 2u);
  const util::GripnestsOrientation orientation(top, side);
  for (const Ptr<BRepBody>& jaw : jaws)
    EXPECT_NEAR(util::get_oriented_bounding_box(orientation, jaw)->width(), typed, 1e-6);
  expectPocketed(jaws, typed * fit.width * fit.height);
}

TEST_F(ExecutionTest, OKWithTwoPickedJawsCutsThoseAndNeverReadsTheStockInputs) {
  std::vector<Ptr<BRepBody>> jaws = madeJaws();
  const double stockVolume = volumeOf(adsk::testing::shapeOf(jaws[0]));
  pickPartAndFaces();
  ASSERT_TRUE(session->pick("selected_jaws", jaws[0]));
  ASSERT_TRUE(session->pick("selected_jaws", jaws[1]));
  FaultScope unread("CommandInputs::itemById:jg_length", 100);
  ASSERT_TRUE(session->pressOK());
  EXPECT_EQ(adsk::testing::pendingFaults("CommandInputs::itemById:jg_length"), 100);
  EXPECT_EQ(otherBodies(), jaws);
  expectPocketed(jaws, stockVolume);
}

// The build needs two jaws; with one it ends without a word.
TEST_F(ExecutionTest, OKWithOneJawEndsQuietly) {
  std::vector<Ptr<BRepBody>> jaws = madeJaws();
  const double stockVolume = volumeOf(adsk::testing::shapeOf(jaws[0]));
  pickPartAndFaces();
  ASSERT_TRUE(session->pick("selected_jaws", jaws[0]));
  const std::string before = status();
  ASSERT_TRUE(session->pressOK());
  EXPECT_TRUE(session->handlerFailures().empty());
  EXPECT_TRUE(adsk::host::shownMessageBoxes().empty());
  EXPECT_EQ(status(), before);
  EXPECT_NEAR(volumeOf(adsk::testing::shapeOf(jaws[0])), stockVolume, 1e-9);
}

TEST_F(ExecutionTest, OKThatCannotRunTellsTheUserAndChangesNothing) {
  struct Case {
    const char* what;
    bool pickPart;
    const char* missing;  // an input the add-in cannot find
    std::string status, error;
  } cases[] = {
      {"no part body", false, nullptr, "Error: No BrepBody selected", "Error: No BRepBody selected"},
      {"a stock input missing", true, "CommandInputs::itemById:jg_gap",
       "Error: Unable to compute jaws parameters from part",
       "Error: Unable to compute jaws parameters from part"},
  };
  for (const Case& c : cases) {
    openSession();
    if (c.pickPart) ASSERT_TRUE(session->pick("selected_body", part));
    ASSERT_TRUE(session->pick("spindle_direction", top));
    ASSERT_TRUE(session->pick("jaws_opening_direction", side));
    FaultScope missing;
    if (c.missing) adsk::testing::failNext(c.missing, 100);
    LogMark mark;
    ASSERT_TRUE(session->pressOK()) << c.what;
    EXPECT_EQ(status(), shown(c.status)) << c.what;
    EXPECT_TRUE(mark.has(c.error)) << c.what;
    EXPECT_TRUE(otherBodies().empty()) << c.what;
    EXPECT_EQ(root()->constructionPlanes()->count(), 0u) << c.what;
    EXPECT_EQ(root()->sketches()->count(), 0u) << c.what;
  }
}

TEST_F(ExecutionTest, ABuildThatFailsLeavesTheNewStockUncutAndSaysNothing) {
  pickPartAndFaces();
  const util::JawsParams fit = fitted();
  const std::string before = status();
  FaultScope refused("Sketch::project", 100);
  ASSERT_TRUE(session->pressOK());
  std::vector<Ptr<BRepBody>> jaws = otherBodies();
  ASSERT_EQ(jaws.size(), 2u);
  for (const Ptr<BRepBody>& jaw : jaws)
    EXPECT_NEAR(volumeOf(adsk::testing::shapeOf(jaw)), fit.length * fit.width * fit.height, 1e-6);
  EXPECT_EQ(status(), before);
  EXPECT_TRUE(adsk::host::shownMessageBoxes().empty());
  EXPECT_TRUE(session->handlerFailures().empty());
}

// An empty host handle inside the build: the host shows the add-in's
// failure, closes the dialog as after any OK, and goes on.
TEST_F(ExecutionTest, AnExceptionOutOfTheBuildReachesTheUserAndTheHostGoesOn) {
  std::vector<Ptr<BRepBody>> jaws = madeJaws();
  pickPartAndFaces();
  ASSERT_TRUE(session->pick("selected_jaws", jaws[0]));
  ASSERT_TRUE(session->pick("selected_jaws", jaws[1]));
  LogMark mark;
  {
    FaultScope lost("Component::sketches", 100);
    ASSERT_TRUE(session->pressOK());
  }
  const std::string failure = "dereference of an empty adsk::core::Ptr";
  EXPECT_EQ(session->handlerFailures(), std::vector<std::string>{"execute: " + failure});
  std::vector<adsk::host::MessageBoxRecord> shown = adsk::host::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find(failure), std::string::npos);
  EXPECT_FALSE(session->isOpen());
  EXPECT_EQ(mark.records().back(), kDestroyLine);

  openSession();
  ASSERT_TRUE(session->pick("selected_body", part));
  EXPECT_EQ(status(),
            this->shown("Part body selected. Select existing jaws stock or\nleave jaws selector empty to "
                        "auto generate stock"));
}

TEST_F(ExecutionTest, DestroyWritesOneLine) {
  LogMark mark;
  session->cancel();
  EXPECT_EQ(mark.records(), std::vector<std::string>{kDestroyLine});
}

}  // namespace
}  // namespace addin_test
