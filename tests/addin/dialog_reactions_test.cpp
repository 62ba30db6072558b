// The dialog's reactions while the user works it, on a real part: the status
// texts, the stock refitted when its basis changes and kept otherwise, the
// stock inputs switched with the jaw selection, the Z-level selector shown
// with multilevel, and OK allowed only for a valid orientation.
#include <adsk/fusion/BRepVertex.h>

#include "job_dialog_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;

// Prefix of the log line the add-in writes for a changed input. The tests append the input's id,
// so a pick of the part is expected as this text followed by selected_body.
const std::string kChangedLine = "Brannik Clampwright Input Changed Event fired for input ";
// Kept as plain text with its line break. Comparisons with status() pass it through shown() first,
// because the status box holds formatted text.
const std::string kPartSelected =
    "Part body selected. Select existing jaws stock or\nleave jaws selector empty to auto generate stock";
// The numbers are the directions of the faces top (+Z) and side (+Y), picked as spindle and
// opening face in that order. Swapping the two picks, or changing the six decimals, changes the
// expected text.
const std::string kDirections =
    "Spindle direction: (0.000000, 0.000000, 1.000000)\nJaws opening direction : (0.000000, 1.000000, "
    "0.000000)";
// Default-constructed values stand for a stock that has not been fitted yet. Comparing with them
// shows that no refit has happened.
const util::JawsParams kDefaults;

// Drives the dialog through the session and looks at three results: the status text, the seven
// stock inputs and the log. The two stock helpers are not opposites of each other: when only some
// inputs are switched, both return false, so a half-done switch fails whichever of them a test
// expects.
class ReactionsTest : public JobDialogTest {
 protected:
  // Two boxes beside the part for the jaw selector.
  std::pair<Ptr<adsk::fusion::BRepBody>, Ptr<adsk::fusion::BRepBody>> jawBodies() {
    // The x arguments 100 and 105 keep two boxes of size 1 apart from each other, so they are two
    // separate bodies for the selector.
    return {addBox(1, 1, 1, 100, 0, 0), addBox(1, 1, 1, 105, 0, 0)};
  }
  bool stockEnabled() const {
    for (const char* id : {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y", "jp_z"})
      if (!session->isEnabled(id)) return false;
    return true;
  }
  bool stockDisabled() const {
    // The host reports an id it does not know as not enabled. A misspelt id would therefore pass
    // unnoticed here and show up only in stockEnabled(), so keep both lists the same.
    for (const char* id : {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y", "jp_z"})
      if (session->isEnabled(id)) return false;
    return true;
  }
};

// The refit needs the part and both faces. The first two picks must leave the defaults alone, and
// the third one triggers it.
TEST_F(ReactionsTest, PartBeforeFacesRefitsOnceTheOrientationIsComplete) {
  // Set before the pick, so that the records compared below are the ones this pick causes.
  LogMark mark;
  ASSERT_TRUE(session->pick("selected_body", part));
  EXPECT_EQ(status(), shown(kPartSelected));
  expectStock(stock(), kDefaults, "no orientation yet");
  // The whole list is compared, so an extra line or the reverse order fails as well: first the
  // change, then the count of bodies.
  EXPECT_EQ(mark.records(), (std::vector<std::string>{kChangedLine + "selected_body", "Selected body: 1"}));

  ASSERT_TRUE(session->pick("spindle_direction", top));
  EXPECT_EQ(status(), shown(kPartSelected));
  expectStock(stock(), kDefaults, "one face");

  ASSERT_TRUE(session->pick("jaws_opening_direction", side));
  // The last face changes the status and the stock together, since only now are both directions
  // known.
  EXPECT_EQ(status(), shown(kDirections));
  expectStock(stock(), fitted(), "refitted");
}

// The same three picks as above in another order end in the same fitted stock. The status differs,
// because it follows the latest pick: here the part text, there the directions.
TEST_F(ReactionsTest, FacesBeforePartRefitWhenThePartComes) {
  ASSERT_TRUE(session->pick("spindle_direction", top));
  ASSERT_TRUE(session->pick("jaws_opening_direction", side));
  // Both directions are known by now, but without a part the prompt for it stays and the
  // directions are not shown.
  EXPECT_EQ(status(), shown("Select part body"));
  expectStock(stock(), kDefaults, "no part yet");
  ASSERT_TRUE(session->pick("selected_body", part));
  EXPECT_EQ(status(), shown(kPartSelected));
  expectStock(stock(), fitted(), "refitted");

  // Clearing the part keeps the values and their state.
  ASSERT_TRUE(session->clearSelection("selected_body"));
  EXPECT_EQ(status(), shown("Select part body"));
  expectStock(stock(), fitted(), "part cleared");
  EXPECT_TRUE(stockEnabled());
}

TEST_F(ReactionsTest, JawPicksSwitchTheStockOffAndRemovingThemRefitsOverTypedValues) {
  pickPartAndFaces();
  ASSERT_TRUE(session->typeValue("jg_length", "99 mm"));  // kept: no refit
  // The host keeps lengths in centimetres, so 99 mm reads back as 9.9. This value differs from the
  // fitted one and serves as a marker for the steps below.
  EXPECT_DOUBLE_EQ(value("jg_length")->value(), 9.9);
  auto [first, second] = jawBodies();

  // One jaw is enough to switch the stock inputs off, although the dialog still asks for the
  // second.
  ASSERT_TRUE(session->pick("selected_jaws", first));
  EXPECT_EQ(status(), shown("Select one additional jaw stock"));
  EXPECT_TRUE(stockDisabled());
  ASSERT_TRUE(session->pick("selected_jaws", second));
  EXPECT_EQ(status(), shown("Jaws stocks selected"));
  EXPECT_TRUE(stockDisabled());
  EXPECT_FALSE(session->typeValue("jg_length", "50 mm"));  // the user cannot reach it

  ASSERT_TRUE(session->unpick("selected_jaws", first));
  EXPECT_EQ(status(), shown("Select one additional jaw stock"));
  EXPECT_TRUE(stockDisabled());
  // Going from two jaws back to one does not refit, so the typed 9.9 is still there. Only removing
  // the last jaw brings the refit.
  EXPECT_DOUBLE_EQ(value("jg_length")->value(), 9.9);
  // With the selector empty the stock is generated again: the inputs come back on and the marker
  // 9.9 gives way to the fitted length.
  ASSERT_TRUE(session->unpick("selected_jaws", second));
  EXPECT_EQ(status(),
            shown("No jaws stocks selected. Select existing jaws stocks,\nor leave jaws selector empty "
                  "to auto generate stock"));
  EXPECT_TRUE(stockEnabled());
  expectStock(stock(), fitted(), "refitted over the typed length");
}

TEST_F(ReactionsTest, OptionsChangeWithoutARefitAndTheNextRefitUsesThem) {
  pickPartAndFaces();
  ASSERT_TRUE(session->typeValue("all_around_clearance", "2 mm"));
  ASSERT_TRUE(session->typeValue("corner_relief_drill_size", "10 mm"));
  ASSERT_TRUE(session->setChecked("interlock_prevention_enabled", false));
  // Compared with the stock fitted to default options: changing an option alone must not touch
  // values the user may have edited.
  expectStock(stock(), fitted(), "options changed");
  EXPECT_EQ(status(), shown(kDirections));

  // A refit needs a change of its basis. The host refuses a face that is picked already, so the
  // same face is cleared first and then picked again.
  ASSERT_TRUE(session->clearSelection("jaws_opening_direction"));
  ASSERT_TRUE(session->pick("jaws_opening_direction", side));
  // The same options in centimetres: 2 mm is 0.2 and 10 mm is 1.0. The interlock option is left at
  // its default here and does not follow the unchecked box.
  util::GripnestsParams options;
  options.all_around_clearance = 0.2;
  options.corner_relief_drill_size = 1.0;
  const util::JawsParams wider = fitted(options);
  // Makes sure the options matter for this part. If both stocks were equal, the next check could
  // not tell a refit from the old values.
  EXPECT_GT(wider.length, fitted().length);
  expectStock(stock(), wider, "refitted with the options");
}

TEST_F(ReactionsTest, MultilevelShowsAndHidesTheZLevelsAndKeepsTheirPicks) {
  EXPECT_FALSE(session->isShown("multilevel_enabled_z_levels"));
  ASSERT_TRUE(session->setChecked("multilevel_enabled", true));
  EXPECT_TRUE(session->isShown("multilevel_enabled_z_levels"));
  // Made while the selector is shown, because the user cannot pick in a hidden one.
  ASSERT_TRUE(session->pick("multilevel_enabled_z_levels", part->vertices()->item(0)));
  ASSERT_TRUE(session->setChecked("multilevel_enabled", false));
  EXPECT_FALSE(session->isShown("multilevel_enabled_z_levels"));
  Ptr<adsk::core::SelectionCommandInput> levels = inputs->itemById("multilevel_enabled_z_levels");
  // Counted on the input itself, which still exists while hidden. Switching multilevel off hides
  // the selector but does not clear it.
  EXPECT_EQ(levels->selectionCount(), 1u);
  EXPECT_EQ(status(), shown("Select part body"));
}

// What a script can put into the part selector past its filter and limit.
TEST_F(ReactionsTest, APartSelectorHoldingNoBodyOrTwoBodiesShowsTheError) {
  struct Case {
    const char* what;
    std::vector<Ptr<adsk::core::Base>> picks;
    std::string error;
  } cases[] = {
      {"a face", {top}, "Error: No BRepBody selected"},
      {"two bodies", {part, addBox(1, 1, 1, 50, 0, 0)}, "Error: multiple bodies selected"},
  };
  for (const Case& c : cases) {
    // A fresh dialog for each case, so that the face from the first case is not still in the
    // selector when the two bodies come.
    openSession();
    LogMark mark;
    // An ordinary pick would be refused by the selector's filter or its maximum, and the error
    // texts would never be reached.
    for (const Ptr<adsk::core::Base>& pick : c.picks) ASSERT_TRUE(session->forcePick("selected_body", pick));
    EXPECT_EQ(status(), shown(c.error)) << c.what;
    EXPECT_TRUE(mark.has(c.error)) << c.what;
    expectStock(stock(), kDefaults, c.what);
  }
}

TEST_F(ReactionsTest, WithoutItsStatusBoxOrItsCommandTheDialogDoesNotReact) {
  {
    // The fault hits the add-in's lookup of the command and not the host's pick. The part
    // therefore stays selected, and the second half of the test builds on that.
    FaultScope refused("CommandInput::parentCommand");
    LogMark mark;
    ASSERT_TRUE(session->pick("selected_body", part));
    EXPECT_TRUE(mark.records().empty());
    EXPECT_EQ(status(), shown("Select part body"));
  }
  // The status box not found: no log line and no reaction at all, though
  // part and faces are picked; OK is still validated.
  FaultScope lost("CommandInputs::itemById:status_bar", 100);
  LogMark mark;
  ASSERT_TRUE(session->pick("spindle_direction", top));
  ASSERT_TRUE(session->pick("jaws_opening_direction", side));
  // Two picks give one line: after the first face the orientation is incomplete, and a validation
  // that says no writes nothing. The line comes from the second face.
  EXPECT_EQ(mark.records(), std::vector<std::string>{"Brannik Clampwright Validation fired"});
  expectStock(stock(), kDefaults, "no status box");
}

TEST_F(ReactionsTest, OKIsAllowedOnlyForTwoPerpendicularFaces) {
  ASSERT_TRUE(session->pick("selected_body", part));
  struct Case {
    const char* what;
    Ptr<adsk::fusion::BRepFace> spindle, opening;
    bool allowed;
  } cases[] = {
      {"perpendicular faces", top, side, true},
      {"normals the same way", top, top, false},
      {"no opening face", top, nullptr, false},
  };
  for (const Case& c : cases) {
    // The results are not checked, because clearing an empty selector returns false, as happens in
    // the first round.
    session->clearSelection("spindle_direction");
    session->clearSelection("jaws_opening_direction");
    ASSERT_TRUE(session->pick("spindle_direction", c.spindle)) << c.what;
    if (c.opening) ASSERT_TRUE(session->pick("jaws_opening_direction", c.opening)) << c.what;
    EXPECT_EQ(session->isOKEnabled(), c.allowed) << c.what;
    // Set after the picks, since each pick asks for a validation of its own and could have logged
    // a line already.
    LogMark mark;
    EXPECT_EQ(session->validate(), c.allowed) << c.what;
    // Only an accepted validation is logged. A refused one is expected to leave no record at all.
    const std::vector<std::string> lines =
        c.allowed ? std::vector<std::string>{"Brannik Clampwright Validation fired"}
                  : std::vector<std::string>{};
    EXPECT_EQ(mark.records(), lines) << c.what;
  }
}

}  // namespace
}  // namespace addin_test
