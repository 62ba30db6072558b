// The host's side of a command dialog that the add-in relies on: events
// raised once per change with the right arguments, picks the host refuses,
// picks a script forces past the rules, faults that spare the user,
// OK gated by validation, lookups through groups, value expressions.
#include "addin_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;
namespace core = adsk::core;

// Handlers that write down what the host raised, in order.
struct EventLog {
  // Shared by several recorders, so that one list shows the order of events across different
  // handlers.
  std::vector<std::string> events;
};

// Writes down the id of each changed input and keeps the collection that came with the latest
// event.
class ChangeRecorder : public core::InputChangedEventHandler {
 public:
  // The log is held by reference and has to outlive the recorder.
  explicit ChangeRecorder(EventLog& log) : log_(log) {}
  void notify(const Ptr<core::InputChangedEventArgs>& args) override {
    log_.events.push_back("changed " + args->input()->id());
    holder = args->inputs();
  }
  // Overwritten by each event, so a test has to look at it before it makes the next change.
  Ptr<core::CommandInputs> holder;

 private:
  EventLog& log_;
};

// Logs each time the host asks and answers with a flag the test can flip between two steps.
class Validator : public core::ValidateInputsEventHandler {
 public:
  explicit Validator(EventLog& log) : log_(log) {}
  void notify(const Ptr<core::ValidateInputsEventArgs>& args) override {
    log_.events.push_back("validate");
    args->areInputsValid(allow);
  }
  // Starts as true, so that tests not concerned with validation can press OK.
  bool allow = true;

 private:
  EventLog& log_;
};

// One class for both execute and destroy. The name given at construction tells them apart in the
// shared log.
class CommandRecorder : public core::CommandEventHandler {
 public:
  CommandRecorder(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  void notify(const Ptr<core::CommandEventArgs>& args) override {
    log_.events.push_back(name_);
    // An event without its command adds an extra entry, which makes every comparison with a full
    // list of events fail.
    if (!args->command()) log_.events.push_back("no command");
  }

 private:
  EventLog& log_;
  std::string name_;
};

// Its message text is what the host is expected to report, both in the list of failures and in the
// message box.
class Thrower : public core::InputChangedEventHandler {
 public:
  void notify(const Ptr<core::InputChangedEventArgs>&) override { throw std::runtime_error("handler broke"); }
};

// A bare dialog with a box to pick from, a group holding a value, and the
// recorders on every event.
class HostDialogTest : public BareDialogTest {
 protected:
  void SetUp() override {
    BareDialogTest::SetUp();
    body_ = addBox(1, 2, 3);
    Ptr<core::Command> command = session_->command();
    // The host gets the plain address of a fixture member, so the recorders have to exist for as
    // long as the dialog can raise events.
    command->inputChanged()->add(&changes_);
    command->validateInputs()->add(&validator_);
    command->execute()->add(&execute_);
    command->destroy()->add(&destroy_);
    bodies_ = inputs_->addSelectionInput("bodies", "Bodies", "Pick");
    bodies_->addSelectionFilter("SolidBodies");
    // At least none and at most one: OK needs no pick, and a second body is already one too many.
    bodies_->setSelectionLimits(0, 1);
    group_ = inputs_->addGroupCommandInput("group", "Group");
    // Placed in the group and not at the top level, so that tests can look at lookups, visibility
    // and event arguments across the nesting.
    length_ =
        group_->children()->addValueInput("length", "Length", "mm", core::ValueInput::createByString("1 mm"));
  }

  // Declared before the recorders because members are built in the order of declaration, and each
  // recorder takes a reference to this log.
  EventLog log_;
  ChangeRecorder changes_{log_};
  Validator validator_{log_};
  CommandRecorder execute_{log_, "execute"};
  CommandRecorder destroy_{log_, "destroy"};
  Ptr<adsk::fusion::BRepBody> body_;
  Ptr<core::SelectionCommandInput> bodies_;
  Ptr<core::GroupCommandInput> group_;
  Ptr<core::ValueCommandInput> length_;
};

TEST_F(HostDialogTest, EachChangeRaisesOneEventWithTheCollectionThatHoldsTheInput) {
  ASSERT_TRUE(session_->pick("bodies", body_));
  // The selector lies at the top level, so the event carries the top collection. For the length
  // below it is the group's collection, and a handler that looks up other inputs there will not
  // find them.
  EXPECT_EQ(changes_.holder, inputs_);
  ASSERT_TRUE(session_->typeValue("length", "25 mm"));
  EXPECT_EQ(changes_.holder, group_->children());
  EXPECT_FALSE(changes_.holder->itemById("bodies"));  // a group's children hold only its own inputs
  ASSERT_TRUE(session_->unpick("bodies", body_));
  // A call that changes nothing returns false and raises nothing, which is why the list below ends
  // with the unpick.
  EXPECT_FALSE(session_->clearSelection("bodies"));  // nothing left to clear
  // Three changes give three pairs. The request for validation comes after the change handler, so
  // a validator sees what that handler did.
  EXPECT_EQ(log_.events, (std::vector<std::string>{"changed bodies", "validate", "changed length", "validate",
                                                   "changed bodies", "validate"}));
  EXPECT_DOUBLE_EQ(length_->value(), 2.5);
}

TEST_F(HostDialogTest, TheHostRefusesPicksOutsideTheFiltersAndLimitsAndChangesTheUserCannotMake) {
  EXPECT_FALSE(session_->pick("bodies", faceFacing(body_, 0, 0, 1)));  // no face filter
  ASSERT_TRUE(session_->pick("bodies", body_));
  EXPECT_FALSE(session_->pick("bodies", body_));            // picked already
  EXPECT_FALSE(session_->pick("bodies", addBox(1, 1, 1)));  // the maximum is one
  EXPECT_FALSE(session_->pick("length", body_));            // no selection input

  // Disabled and hidden are separate states. A disabled input is still shown, a hidden one can
  // still be enabled, and each alone keeps the user from typing.
  length_->isEnabled(false);
  EXPECT_FALSE(session_->isEnabled("length"));
  EXPECT_TRUE(session_->isShown("length"));
  EXPECT_FALSE(session_->typeValue("length", "3 mm"));
  length_->isEnabled(true);
  // Only the group is hidden. The input inside counts as not shown although its own setting was
  // not touched.
  group_->isVisible(false);
  EXPECT_FALSE(session_->isShown("length"));  // hidden with its group
  EXPECT_TRUE(session_->isEnabled("length"));
  EXPECT_FALSE(session_->typeValue("length", "3 mm"));
  group_->isVisible(true);
  EXPECT_TRUE(session_->isShown("length") && session_->isEnabled("length"));
  // An unknown id answers no to both questions and is no error.
  EXPECT_FALSE(session_->isShown("nothing") || session_->isEnabled("nothing"));
  EXPECT_FALSE(session_->typeValue("length", "three"));
  // An inch is 2.54 cm, and 2.54e308 lies beyond the largest double of about 1.8e308. The text is
  // a proper number, so the check has to be made after the conversion.
  EXPECT_FALSE(session_->typeValue("length", "1e308 in"));  // infinite in centimetres
  // The refused picks and values above leave no trace: only the one accepted pick raised events.
  EXPECT_EQ(log_.events, (std::vector<std::string>{"changed bodies", "validate"}));
}

// What a script on the host can do and the user cannot: the selector then
// holds picks its filters and limits would refuse.
TEST_F(HostDialogTest, AForcedPickGoesPastFiltersAndLimitsAndRaisesOneEvent) {
  ASSERT_TRUE(session_->pick("bodies", body_));
  Ptr<adsk::fusion::BRepBody> second = addBox(1, 1, 1);
  Ptr<adsk::fusion::BRepFace> face = faceFacing(body_, 0, 0, 1);
  EXPECT_TRUE(session_->forcePick("bodies", second));   // past the maximum of one
  EXPECT_TRUE(session_->forcePick("bodies", face));     // past the filter
  // Forcing lifts the filter and the maximum and nothing else. Duplicates, null and inputs that
  // are no selector are still refused.
  EXPECT_FALSE(session_->forcePick("bodies", second));  // picked already
  EXPECT_FALSE(session_->forcePick("bodies", nullptr));
  EXPECT_FALSE(session_->forcePick("length", body_));  // no selection input
  ASSERT_EQ(bodies_->selectionCount(), 3u);
  // The picks keep the order in which they were made, so the forced ones follow the ordinary one
  // at index 0.
  EXPECT_EQ(bodies_->selection(1)->entity(), second);
  EXPECT_EQ(bodies_->selection(2)->entity(), face);

  // A hidden selector refuses even a forced pick, and so does a dialog that has been cancelled.
  // The count stays at three through both.
  bodies_->isVisible(false);
  EXPECT_FALSE(session_->forcePick("bodies", addBox(2, 2, 2)));
  bodies_->isVisible(true);
  session_->cancel();
  EXPECT_FALSE(session_->forcePick("bodies", addBox(2, 2, 2)));
  EXPECT_EQ(bodies_->selectionCount(), 3u);
  // One pair for each pick that went through, then the cancel. The refused attempts add nothing.
  EXPECT_EQ(log_.events, (std::vector<std::string>{"changed bodies", "validate", "changed bodies", "validate",
                                                   "changed bodies", "validate", "destroy"}));
}

// Faults are aimed at calls the add-in makes. Picks made through the session stand for the user
// and neither fail nor use the fault up.
TEST_F(HostDialogTest, AFaultInjectedForTheAddinsPickLeavesTheUsersPicks) {
  const std::string operation = "SelectionCommandInput::addSelection";
  FaultScope refused(operation);
  ASSERT_TRUE(session_->pick("bodies", body_));
  ASSERT_TRUE(session_->forcePick("bodies", addBox(1, 1, 1)));
  // Still one after two picks, so the fault is waiting for the call further down.
  EXPECT_EQ(adsk::testing::pendingFaults(operation), 1);
  // The body has to be out of the selector first. Otherwise the call below could be refused as a
  // duplicate and would prove nothing about the fault.
  ASSERT_TRUE(session_->clearSelection("bodies"));
  EXPECT_FALSE(bodies_->addSelection(body_));  // the add-in's call meets it
  EXPECT_EQ(bodies_->selectionCount(), 0u);
}

TEST_F(HostDialogTest, OKAsksForValidationAndIsRefusedWhenItSaysNo) {
  validator_.allow = false;
  // Pressing OK asks the validator first. On a no the dialog stays open, and neither execute nor
  // destroy is raised.
  EXPECT_FALSE(session_->pressOK());
  EXPECT_TRUE(session_->isOpen());
  // Reading this state asks no new question: it gives the last answer, and the log below holds
  // only the two validations from the two presses.
  EXPECT_FALSE(session_->isOKEnabled());
  validator_.allow = true;
  EXPECT_TRUE(session_->pressOK());
  EXPECT_FALSE(session_->isOpen());
  EXPECT_FALSE(session_->isOKEnabled());
  // Once closed, the dialog refuses OK without asking the validator again.
  EXPECT_FALSE(session_->pressOK());
  EXPECT_EQ(log_.events, (std::vector<std::string>{"validate", "validate", "execute", "destroy"}));
}

TEST_F(HostDialogTest, EveryChangeAsksForANewValidation) {
  validator_.allow = false;
  ASSERT_TRUE(session_->pick("bodies", body_));
  // The pick alone brought the new answer. The state of OK follows each change without the button
  // being pressed.
  EXPECT_FALSE(session_->isOKEnabled());
  validator_.allow = true;
  ASSERT_TRUE(session_->typeValue("length", "2 mm"));
  EXPECT_TRUE(session_->isOKEnabled());
  EXPECT_TRUE(session_->pressOK());
  // The third validation comes from pressing OK, which asks again even though the answer after the
  // last change was yes.
  EXPECT_EQ(log_.events, (std::vector<std::string>{"changed bodies", "validate", "changed length", "validate",
                                                   "validate", "execute", "destroy"}));
}

TEST_F(HostDialogTest, CancelRaisesOnlyDestroy) {
  session_->cancel();
  // The second cancel finds the dialog closed and does nothing, so destroy is raised once.
  session_->cancel();
  EXPECT_FALSE(session_->pick("bodies", body_));
  EXPECT_EQ(log_.events, std::vector<std::string>{"destroy"});
}

TEST_F(HostDialogTest, AHandlerThatThrowsIsCaughtAndTheNextStillRuns) {
  Thrower thrower;
  // A separate log for the recorder added after the throwing handler, so its entry cannot be
  // confused with that of the fixture's own recorder.
  EventLog later;
  ChangeRecorder after(later);
  Ptr<core::InputChangedEvent> changed = session_->command()->inputChanged();
  ASSERT_TRUE(changed->add(&thrower));
  ASSERT_TRUE(changed->add(&after));
  // A handler can be attached only once. A second attempt is refused, so it cannot be called twice
  // for one change.
  EXPECT_FALSE(changed->add(&after));  // already there
  EXPECT_FALSE(changed->add(nullptr));
  ASSERT_TRUE(session_->pick("bodies", body_));
  // Each entry is the name of the event followed by the text of the exception.
  EXPECT_EQ(session_->handlerFailures(), std::vector<std::string>{"inputChanged: handler broke"});
  EXPECT_EQ(later.events, std::vector<std::string>{"changed bodies"});
  // The user is told, and the dialog goes on.
  std::vector<adsk::host::MessageBoxRecord> shown = adsk::host::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "An add-in failed in its inputChanged handler:\nhandler broke");
  // The throwing handler is still attached and fails again on this change, which makes two
  // failures in all. Pressing OK adds none, because it changes no input.
  ASSERT_TRUE(session_->unpick("bodies", body_));
  EXPECT_TRUE(session_->pressOK());
  EXPECT_EQ(session_->handlerFailures().size(), 2u);
}

TEST_F(HostDialogTest, IdsAreUniqueAcrossTheCommandAndFoundThroughGroups) {
  // The lookup from the top reaches into groups, while count() takes only the top level: the
  // selector and the group make two.
  EXPECT_EQ(inputs_->itemById("length"), length_);
  EXPECT_EQ(inputs_->count(), 2u);
  // An id has to be unique in the whole command, in both directions: one used inside a group is
  // taken at the top level, and the other way round. The host answers with null and does not
  // throw.
  EXPECT_FALSE(inputs_->addValueInput("length", "again", "mm", core::ValueInput::createByReal(0)));
  EXPECT_FALSE(group_->children()->addTextBoxCommandInput("bodies", "", "", 1, true));
  EXPECT_FALSE(inputs_->addGroupCommandInput("", "no id"));
  EXPECT_FALSE(inputs_->addValueInput("angle", "Angle", "deg", core::ValueInput::createByReal(0)));
  EXPECT_FALSE(inputs_->addValueInput("empty", "Empty", "mm", nullptr));
  EXPECT_FALSE(bodies_->addSelectionFilter("Clouds"));
  EXPECT_EQ(length_->parentCommandInput(), group_);
  EXPECT_EQ(length_->parentCommand(), session_->command());
  // The fault is used up by one call: the first question gets null, the next one the command
  // again.
  FaultScope refused("CommandInput::parentCommand");
  EXPECT_FALSE(length_->parentCommand());
  EXPECT_EQ(length_->parentCommand(), session_->command());
}

// Uses no fixture, so it starts and stops the host itself. The inner block ends the session and
// lets go of its pointers before the host is stopped.
TEST(ValueExpressionTest, TypedValuesAreTakenInTheirUnitOrTheInputs) {
  ASSERT_TRUE(adsk::host::start());
  {
    Ptr<core::CommandDefinition> definition =
        core::Application::get()->userInterface()->commandDefinitions()->addButtonDefinition("values", "", "",
                                                                                             "");
    adsk::host::DialogSession session(definition);
    Ptr<core::ValueCommandInput> value =
        session.inputs()->addValueInput("value", "Value", "mm", core::ValueInput::createByReal(0));
    // A text without a unit is taken in the input's own, millimetres: "25" is 2.5 cm and "1e1" is
    // 1.0 cm. A unit in the text wins over it: "+0.5m" is 50 cm.
    const std::pair<const char*, double> typed[] = {{"25 mm", 2.5}, {"25", 2.5},     {" 2.5 cm ", 2.5},
                                                    {"1 in", 2.54}, {"+0.5m", 50.0}, {"-4", -0.4},
                                                    {"1e1", 1.0}};
    for (const auto& [text, centimetres] : typed) {
      ASSERT_TRUE(value->expression(text)) << text;
      EXPECT_DOUBLE_EQ(value->value(), centimetres) << text;
      // The text is kept exactly as typed, spaces included, and is not rewritten into the input's
      // unit.
      EXPECT_EQ(value->expression(), text);
    }
    // Refused are a missing number, a unit the host does not take, anything left over after the
    // value, a decimal comma and nan.
    for (const char* refused : {"", "mm", "2 ft", "2 mm 3", "2,5 mm", "nan"})
      EXPECT_FALSE(value->expression(refused)) << refused;
    // Setting the value replaces the typed text by one built from the number in the input's unit:
    // 2.5 cm becomes "25 mm".
    ASSERT_TRUE(value->value(2.5));
    EXPECT_EQ(value->expression(), "25 mm");
    ASSERT_TRUE(value->value(0.04));
    EXPECT_EQ(value->expression(), "0.4 mm");
  }
  adsk::host::stop();
}

TEST_F(BareDialogTest, AnEndedCommandCutsItsInputsLoose) {
  Ptr<core::BoolValueCommandInput> box = addCheckBox("box");
  // Both have to go for the command to end, while the test keeps its own pointer to the check box.
  // The object can still be asked, but it reports itself invalid, has no command and refuses a new
  // value.
  inputs_.reset();
  session_.reset();
  EXPECT_FALSE(box->isValid());
  EXPECT_FALSE(box->parentCommand());
  EXPECT_FALSE(box->value(true));
}

TEST_F(BareDialogTest, ADefinitionIdIsTakenUntilTheDefinitionIsDeleted) {
  Ptr<core::CommandDefinitions> definitions = ui()->commandDefinitions();
  Ptr<core::CommandDefinition> first = definitions->addButtonDefinition("twice", "First", "", "");
  ASSERT_TRUE(first);
  // The id is refused even though the name is different, and the first definition stays in place.
  EXPECT_FALSE(definitions->addButtonDefinition("twice", "Second", "", ""));
  ASSERT_TRUE(first->deleteMe());
  // A deleted definition has no event to attach to, and a session made from it is not open. The id
  // itself is free again, as the last line shows.
  EXPECT_FALSE(first->commandCreated());
  EXPECT_FALSE(adsk::host::DialogSession(first).isOpen());
  EXPECT_TRUE(definitions->addButtonDefinition("twice", "Second", "", ""));
}

TEST_F(BareDialogTest, MessageBoxesAreRecorded) {
  // The host answers by itself, with yes to a yes/no box and OK to a plain one, so a test never
  // waits for a user.
  EXPECT_EQ(ui()->messageBox("text", "title", core::YesNoButtonType, core::WarningIconType), core::DialogYes);
  EXPECT_EQ(ui()->messageBox("plain"), core::DialogOK);
  const auto boxes = adsk::host::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "text");
  EXPECT_EQ(boxes[0].title, "title");
  // The record keeps the enumerators as plain numbers: the yes/no buttons passed above appear as 3
  // and the warning icon as 2. The box called with text alone has 0 for its buttons.
  EXPECT_EQ(boxes[0].buttons, 3);
  EXPECT_EQ(boxes[0].icon, 2);
  EXPECT_EQ(boxes[1].buttons, 0);
}

}  // namespace
}  // namespace addin_test
