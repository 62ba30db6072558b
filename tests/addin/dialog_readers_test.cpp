// Reading the dialog: picked bodies and faces, the cut-out options with
// their Z-level vertices, the jaw stock values, and switching inputs.
#include "addin/dialog_readers.h"

#include "addin_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;
namespace core = adsk::core;
namespace fusion = adsk::fusion;

// The add-in's own dialog, with a box to pick from.
class ReadersTest : public AddinTest {
 protected:
  // The base class goes first, because the box and the dialog both need what it sets up. The
  // inputs come last, since they belong to the open session.
  void SetUp() override {
    AddinTest::SetUp();
    box_ = addBox(2, 3, 4);
    session_ = std::make_unique<adsk::host::DialogSession>(openDialog());
    inputs_ = session_->inputs();
  }
  // Runs in the reverse order of SetUp: the inputs are let go before the session that owns the
  // dialog, and the session before the base class takes its part down.
  void TearDown() override {
    inputs_.reset();
    session_.reset();
    AddinTest::TearDown();
  }

  Ptr<fusion::BRepBody> box_;
  std::unique_ptr<adsk::host::DialogSession> session_;
  Ptr<core::CommandInputs> inputs_;
};

// The function adds to the collection and neither clears it nor looks for duplicates. One picked
// box read twice gives two entries, so a caller who wants only the current picks has to pass an
// empty collection.
TEST_F(ReadersTest, CollectSelectedBodiesAppendsThePicksToWhatTheCollectionHolds) {
  Ptr<core::ObjectCollection> bodies = core::ObjectCollection::create();
  // An empty selector counts as a successful read. False is kept for an input that cannot be used.
  EXPECT_TRUE(shell::collect_selected_bodies(inputs_, "selected_body", bodies));  // nothing picked
  EXPECT_EQ(bodies->count(), 0u);

  ASSERT_TRUE(session_->pick("selected_body", box_));
  EXPECT_TRUE(shell::collect_selected_bodies(inputs_, "selected_body", bodies));
  EXPECT_TRUE(shell::collect_selected_bodies(inputs_, "selected_body", bodies));
  ASSERT_EQ(bodies->count(), 2u);
  EXPECT_EQ(bodies->item(0), box_);
  EXPECT_EQ(bodies->item(1), box_);

  // A missing id, an input that is no selector and a null input collection all answer false, while
  // a null target collection throws. The final count of two shows that none of them added
  // anything.
  EXPECT_FALSE(shell::collect_selected_bodies(inputs_, "no_such_input", bodies));
  EXPECT_FALSE(shell::collect_selected_bodies(inputs_, "jg_length", bodies));
  EXPECT_FALSE(shell::collect_selected_bodies(nullptr, "selected_body", bodies));
  EXPECT_THROW(shell::collect_selected_bodies(inputs_, "selected_body", nullptr), std::exception);
  EXPECT_EQ(bodies->count(), 2u);
}

TEST_F(ReadersTest, AFacePickedInTheSpindleSelectorIsRead) {
  Ptr<fusion::BRepFace> face;
  EXPECT_TRUE(shell::get_spindle_face(inputs_, face));
  // True together with a null face means that the selector was found but is empty. Callers have to
  // check both the result and the face.
  EXPECT_FALSE(face);  // nothing picked yet

  Ptr<fusion::BRepFace> top = faceFacing(box_, 0, 0, 1);
  Ptr<fusion::BRepFace> side = faceFacing(box_, 1, 0, 0);
  ASSERT_TRUE(session_->pick("spindle_direction", top));
  ASSERT_TRUE(session_->pick("jaws_opening_direction", side));
  EXPECT_TRUE(shell::get_spindle_face(inputs_, face));
  EXPECT_EQ(face, top);
  EXPECT_TRUE(shell::get_opening_face(inputs_, face));
  EXPECT_EQ(face, side);

  // Starts out as the top face while the selector holds the side face, so a write on the failing
  // path would be noticed.
  Ptr<fusion::BRepFace> untouched = top;
  FaultScope refused("Selection::entity");
  EXPECT_FALSE(shell::get_opening_face(inputs_, untouched));
  EXPECT_EQ(untouched, top);
}

TEST_F(ReadersTest, TheCutOutOptionsAreReadInCentimetres) {
  // Typed in millimetres and read in centimetres: 0.5 mm becomes 0.05. The drill size, which is
  // not typed here, reads 0.4, that is 4 mm.
  ASSERT_TRUE(session_->typeValue("all_around_clearance", "0.5 mm"));
  ASSERT_TRUE(session_->setChecked("interlock_prevention_enabled", false));
  util::GripnestsParams params;
  ASSERT_TRUE(shell::read_cut_out_options(inputs_, params));
  EXPECT_FALSE(params.multi_level);
  EXPECT_FALSE(params.interlock_prevention);
  EXPECT_DOUBLE_EQ(params.corner_relief_drill_size, 0.4);
  EXPECT_DOUBLE_EQ(params.all_around_clearance, 0.05);
  EXPECT_DOUBLE_EQ(params.wall_fillet_radius, 0.0);
  EXPECT_TRUE(params.z_level_vertices.empty());
}

// The Z-level selector is hidden while multilevel is off, so the picks are
// made through the host's interface rather than by the user.
TEST_F(ReadersTest, ZLevelVerticesAreReadWhateverTheMultilevelBoxSaysAndReplaceEarlierOnes) {
  Ptr<core::SelectionCommandInput> z_levels = inputs_->itemById("multilevel_enabled_z_levels");
  Ptr<fusion::BRepVertices> vertices = box_->vertices();
  // Vertex 1 is picked before vertex 0, so the checks below can tell the order of picking from the
  // order in the body.
  ASSERT_TRUE(z_levels->addSelection(vertices->item(1)));
  ASSERT_TRUE(z_levels->addSelection(vertices->item(0)));

  util::GripnestsParams params;
  // Three other vertices from an earlier read. Two entries afterwards, and not five, show that the
  // list is replaced and not extended.
  params.z_level_vertices = {vertices->item(5), vertices->item(6), vertices->item(7)};
  ASSERT_TRUE(shell::read_cut_out_options(inputs_, params));
  // The vertices are read although multilevel is off, so code that uses them has to look at this
  // flag itself.
  EXPECT_FALSE(params.multi_level);
  ASSERT_EQ(params.z_level_vertices.size(), 2u);
  EXPECT_EQ(params.z_level_vertices[0], vertices->item(1));
  EXPECT_EQ(params.z_level_vertices[1], vertices->item(0));

  // A pick the host cannot hand over fails the read; the options stay read.
  FaultScope refused("SelectionCommandInput::selection");
  // Set to the opposite of the check box. Finding it false after the failed read shows that the
  // options are stored before the vertices are fetched.
  params.multi_level = true;
  EXPECT_FALSE(shell::read_cut_out_options(inputs_, params));
  EXPECT_FALSE(params.multi_level);
  // The two vertices from the read before are gone too. After a false answer the list holds
  // neither the old picks nor the new ones.
  EXPECT_TRUE(params.z_level_vertices.empty());
}

TEST_F(ReadersTest, TheJawStockValuesAreReadInCentimetres) {
  ASSERT_TRUE(session_->typeValue("jg_length", "25 mm"));
  ASSERT_TRUE(session_->typeValue("jp_x", "-1.5"));  // the input's own unit
  util::JawsParams params;
  ASSERT_TRUE(shell::read_jaws_params(inputs_, params));
  EXPECT_DOUBLE_EQ(params.length, 2.5);
  // The inputs not typed into still show what the dialog opened with: 10 mm gives 1.0 and 1 mm
  // gives 0.1.
  EXPECT_DOUBLE_EQ(params.width, 1.0);
  EXPECT_DOUBLE_EQ(params.gap, 0.1);
  EXPECT_DOUBLE_EQ(params.x, -0.15);
  EXPECT_FALSE(shell::read_jaws_params(nullptr, params));
}

// The switch is not all or nothing. The ids are worked through in order, so the two before the
// missing one stay disabled after the exception, and the caller has to restore them if that
// matters.
TEST_F(ReadersTest, SetInputsEnabledSwitchesUntilAnIdIsMissing) {
  EXPECT_THROW(shell::set_inputs_enabled(inputs_, {"jg_length", "jp_z", "no_such_input"}, false),
               std::exception);
  EXPECT_FALSE(inputs_->itemById("jg_length")->isEnabled());
  EXPECT_FALSE(inputs_->itemById("jp_z")->isEnabled());
  // The same two inputs are switched back, which shows that the failed call left them usable.
  shell::set_inputs_enabled(inputs_, {"jg_length", "jp_z"}, true);
  EXPECT_TRUE(inputs_->itemById("jg_length")->isEnabled());
  EXPECT_THROW(shell::set_inputs_enabled(nullptr, {"jg_length"}, true), std::exception);
}

// Dialogs shaped by hand: picks of other kinds, and missing inputs.
class ReadersShapeTest : public BareDialogTest {};

TEST_F(ReadersShapeTest, OnlyBodiesAreCollectedAndOnlyFacesRead) {
  Ptr<fusion::BRepBody> body = addBox(1, 1, 1);
  // This selector accepts faces as well, which puts a face in front of the body under the id the
  // reader looks for.
  Ptr<core::SelectionCommandInput> mixed = addSelection("selected_body", {"Bodies", "Faces"});
  ASSERT_TRUE(mixed->addSelection(faceFacing(body, 0, 0, 1)));
  ASSERT_TRUE(mixed->addSelection(body));
  Ptr<core::ObjectCollection> bodies = core::ObjectCollection::create();
  // Still true: an entity of another kind is skipped and does not count as a failure. Only the
  // body reaches the collection.
  EXPECT_TRUE(shell::collect_selected_bodies(inputs_, "selected_body", bodies));
  ASSERT_EQ(bodies->count(), 1u);
  EXPECT_EQ(bodies->item(0), body);

  ASSERT_TRUE(addSelection("spindle_direction", {"Bodies"})->addSelection(body));
  Ptr<fusion::BRepFace> face;
  // A body in the face selector gives the same answer as an empty one: true and a null face. A
  // selector that does not exist gives false.
  EXPECT_TRUE(shell::get_spindle_face(inputs_, face));
  EXPECT_FALSE(face);
  EXPECT_FALSE(shell::get_opening_face(inputs_, face));  // no such input
}

TEST_F(ReadersShapeTest, AMissingInputLeavesTheRecordsUntouched) {
  // Six of the seven stock inputs, without jp_z. All hold 7.0, so a record filled halfway would
  // show 7.0 in place of the 3.0 set below.
  for (const char* id : {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y"}) addValue(id, 7.0);
  util::JawsParams jaws;
  jaws.length = 3.0;
  EXPECT_FALSE(shell::read_jaws_params(inputs_, jaws));
  EXPECT_DOUBLE_EQ(jaws.length, 3.0);

  addCheckBox("multilevel_enabled", true);
  addCheckBox("interlock_prevention_enabled", false);
  addValue("corner_relief_drill_size", 7.0);
  addValue("all_around_clearance", 7.0);
  util::GripnestsParams params;
  // The input wall_fillet_radius does not exist yet. The box is checked and the drill input holds
  // 7.0, but the record keeps false and 0.4, so nothing is stored until every option has been
  // found.
  EXPECT_FALSE(shell::read_cut_out_options(inputs_, params));
  EXPECT_FALSE(params.multi_level);
  EXPECT_DOUBLE_EQ(params.corner_relief_drill_size, 0.4);

  // With the options there and the Z-level selector missing, the options
  // are read and the answer is still false.
  addValue("wall_fillet_radius", 7.0);
  // False can therefore come with changed options. It does not promise an untouched record once
  // the failure lies in the Z levels.
  EXPECT_FALSE(shell::read_cut_out_options(inputs_, params));
  EXPECT_TRUE(params.multi_level);
}

}  // namespace
}  // namespace addin_test
