// The command dialog as the user opens it: its 23 inputs in order with
// their settings and defaults, the about box with and without its icon, and
// what is left of the dialog when the host refuses a part of it.
#include "addin/about_text.h"
#include "addin_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;
namespace core = adsk::core;

// Every input of the dialog, depth first in dialog order.
void collectInputs(const Ptr<core::CommandInputs>& inputs, std::vector<Ptr<core::CommandInput>>& all) {
  for (size_t i = 0; i < inputs->count(); ++i) {
    Ptr<core::CommandInput> input = inputs->item(i);
    all.push_back(input);
    // The conversion gives an empty handle for an input of another kind, so only groups are
    // entered. A group is pushed before its children: group_input_jaw_orientation is at index 4,
    // its two selections at 5 and 6, and the next group at 7.
    if (Ptr<core::GroupCommandInput> group = input) collectInputs(group->children(), all);
  }
}

std::vector<Ptr<core::CommandInput>> allInputs(const adsk::host::DialogSession& session) {
  std::vector<Ptr<core::CommandInput>> all;
  collectInputs(session.inputs(), all);
  return all;
}

std::vector<std::string> idsOf(const std::vector<Ptr<core::CommandInput>>& inputs) {
  std::vector<std::string> ids;
  for (const auto& input : inputs) ids.push_back(input->id());
  return ids;
}

// An input's own settings in a few words.
std::string settingsOf(const Ptr<core::CommandInput>& input) {
  // An input of a kind not tested below leaves this empty, and only the flags at the end can add
  // to it.
  std::string words;
  if (Ptr<core::TextBoxCommandInput> text = input) {
    words = "rows " + std::to_string(text->numRows()) + (text->isReadOnly() ? ", read-only" : "");
  } else if (Ptr<core::SelectionCommandInput> selection = input) {
    words = "prompt '" + selection->commandPrompt() + "', filters";
    for (const std::string& filter : adsk::host::selectionFilters(selection)) words += " " + filter;
    // Limits read as minimum..maximum: the jaws selection gives "limits 0..2", and "0..0" is what
    // the Z level selection shows.
    const auto [minimum, maximum] = adsk::host::selectionLimits(selection);
    words += ", limits " + std::to_string(minimum) + ".." + std::to_string(maximum);
  } else if (Ptr<core::GroupCommandInput> group = input) {
    words = group->isExpanded() ? "expanded" : "collapsed";
  } else if (Ptr<core::ValueCommandInput> value = input) {
    words = value->unitType() + ", " + value->expression();
  } else if (Ptr<core::BoolValueCommandInput> box = input) {
    // The std::string around the choice is needed because two plain C strings can't be joined with
    // +.
    words = std::string(box->isCheckBox() ? "check box" : "button") + ", folder '" + box->resourceFolder() +
            "', " + (box->value() ? "on" : "off");
  }
  // Only a departure from the usual state is written, full width before hidden, so status_bar
  // gives "rows 5, read-only, full width" and a visible input of normal width gets no extra words.
  if (input->isFullWidth()) words += ", full width";
  if (!input->isVisible()) words += ", hidden";
  return words;
}

// One row of the expected dialog. The group is the id of the parent input, or "" for an input at
// the top level; the settings must match the text of settingsOf to the letter.
struct ExpectedInput {
  const char* id;
  const char* kind;
  const char* name;
  const char* group;
  const char* settings;
  const char* tooltip;
};

// The rows stand in the order in which collectInputs walks the dialog. DialogTruncationTest takes
// the first rows of this table as its expected result, so a row added or moved here also shifts
// the inputsMade counts there: jg_width is at index 9, which is why a stop at that input leaves 9
// inputs.
const ExpectedInput kDialog[] = {
    {"about", "adsk::core::TextBoxCommandInput", "", "", "rows 6, read-only", ""},
    {"status_bar", "adsk::core::TextBoxCommandInput", "", "", "rows 5, read-only, full width", ""},
    {"selected_body", "adsk::core::SelectionCommandInput", "Part", "",
     "prompt 'Select Part', filters SolidBodies Bodies, limits 1..1", ""},
    {"selected_jaws", "adsk::core::SelectionCommandInput", "Jaws", "",
     "prompt 'Select Jaw', filters SolidBodies Bodies, limits 0..2", ""},
    {"group_input_jaw_orientation", "adsk::core::GroupCommandInput", "Jaw Orientation", "", "expanded", ""},
    {"spindle_direction", "adsk::core::SelectionCommandInput", "Spindle Direction",
     "group_input_jaw_orientation",
     "prompt 'Select Spindle Approach Direction', filters PlanarFaces, limits 1..1",
     "Spindle approach direction"},
    {"jaws_opening_direction", "adsk::core::SelectionCommandInput", "Opening Direction",
     "group_input_jaw_orientation",
     "prompt 'Select Jaws Opening Direction', filters PlanarFaces, limits 1..1", "Jaws opening direction"},
    {"group_input_jaw_geometry", "adsk::core::GroupCommandInput", "Jaw Geometry", "", "collapsed",
     "Size and alignment of the gripnests stock\nrelative to the selected body"},
    {"jg_length", "adsk::core::ValueCommandInput", "Length", "group_input_jaw_geometry", "mm, 10 mm",
     "Size of jaw stock\nalong X axis"},
    {"jg_width", "adsk::core::ValueCommandInput", "Width", "group_input_jaw_geometry", "mm, 10 mm",
     "Size of jaw stock\nalong Y axis"},
    {"jg_height", "adsk::core::ValueCommandInput", "Height", "group_input_jaw_geometry", "mm, 10 mm",
     "Size of jaw stock\nalong Z axis"},
    {"jg_gap", "adsk::core::ValueCommandInput", "Gap", "group_input_jaw_geometry", "mm, 1 mm",
     "Distance between\ntwo jaw stocks"},
    {"group_geometry_jaw_position", "adsk::core::GroupCommandInput", "Jaw Position", "", "collapsed", ""},
    {"jp_x", "adsk::core::ValueCommandInput", "X", "group_geometry_jaw_position", "mm, 0 mm",
     "In XY plane along X axis:\nDisplacement of center of Jaw stock\nfrom center of selected body"},
    {"jp_y", "adsk::core::ValueCommandInput", "Y", "group_geometry_jaw_position", "mm, 0 mm",
     "In XY plane along Y axis:\nDisplacement of center of Jaw stock\nfrom center of selected body"},
    {"jp_z", "adsk::core::ValueCommandInput", "Z", "group_geometry_jaw_position", "mm, 0 mm",
     "Amount of height of the body plunged into the gripnests.\nCalculated from the bottom of the selected "
     "body"},
    {"group_geometry_cut_out", "adsk::core::GroupCommandInput", "Cut-out geometry", "", "expanded", ""},
    {"corner_relief_drill_size", "adsk::core::ValueCommandInput", "Corner Relief Drill Size",
     "group_geometry_cut_out", "mm, 4 mm", ""},
    {"all_around_clearance", "adsk::core::ValueCommandInput", "All-around Clearance",
     "group_geometry_cut_out", "mm, 0 mm", ""},
    {"wall_fillet_radius", "adsk::core::ValueCommandInput", "Wall Fillet Radius", "group_geometry_cut_out",
     "mm, 0 mm, hidden", ""},
    {"interlock_prevention_enabled", "adsk::core::BoolValueCommandInput", "Interlock Prevention",
     "group_geometry_cut_out", "check box, folder '', on", "Prevent interlock between part and gripnests"},
    {"multilevel_enabled", "adsk::core::BoolValueCommandInput", "Multilevel", "group_geometry_cut_out",
     "check box, folder '', off", "Design multilevel gripnests"},
    {"multilevel_enabled_z_levels", "adsk::core::SelectionCommandInput", "Z levels", "group_geometry_cut_out",
     "prompt 'Select Z level', filters Vertices, limits 0..0, hidden",
     "Select vertices defining the Z levels for multilevel geometry.\n\nThe bottom and top of the part are "
     "automatically considered and should not be selected."},
};

// The about text is split where the icon cell goes. Joined directly, the two halves are the text
// without an icon; the test with a real icon file puts the cell between them.
const std::string kAboutBeforeIcon = "<table><tr>";
// The two hex escapes are single raw bytes. Each ends at the character after it, a space and a
// '<', because neither is a hex digit; a hex digit placed right behind one would be read as part
// of the escape.
const std::string kAboutAfterIcon =
    "<td align = \"left\" style = \"padding-left: 10px\"><h2>Brannik Clampwright</h2></td></tr><tr><td align "
    "= "
    "\"left\" style = \"padding-left: 10px\"><h4>for Autodesk\xAE Fusion 360\x99</h4></td></tr><tr><td align "
    "= "
    "\"left\" style = \"padding-left: 10px\">0.1 beta</td></tr></table>";
// Only the fixed start of the record; the exception's own text follows it and is not compared.
const std::string kIconError = "Error: Cannot access dialog icon file.\nCaught exception: ";

std::string textOf(const adsk::host::DialogSession& session, const char* id) {
  Ptr<core::TextBoxCommandInput> box = session.inputs()->itemById(id);
  return box ? box->formattedText() : "(no text box)";
}

std::string expressionOf(const adsk::host::DialogSession& session, const char* id) {
  Ptr<core::ValueCommandInput> value = session.inputs()->itemById(id);
  // The truncation cases expect this very text for a dialog that stopped before jg_length was
  // made, so changing it means changing those rows.
  return value ? value->expression() : "(no value input)";
}

bool iconErrorLogged(const LogMark& log) {
  // rfind with position 0 can match only at the very start, so this asks whether the record begins
  // with kIconError. The '\n' inside that text does no harm, as logRecords splits at CR LF only.
  for (const std::string& record : log.records())
    if (record.rfind(kIconError, 0) == 0) return true;
  return false;
}

using DialogLayoutTest = AddinTest;

TEST_F(DialogLayoutTest, TheDialogHasItsInputsInOrderWithTheirSettingsAndDefaults) {
  // Taken before the dialog opens, so that the line logged by the created handler counts as new.
  LogMark log;
  adsk::host::DialogSession session = openDialog();
  ASSERT_TRUE(session.isOpen());
  EXPECT_TRUE(log.has("Brannik Clampwright Command Created Event"));
  EXPECT_TRUE(session.handlerFailures().empty());

  const std::vector<Ptr<core::CommandInput>> inputs = allInputs(session);
  // Fatal on a mismatch, because the loop below indexes kDialog by the position of the input and
  // would run past its end if the dialog held more.
  ASSERT_EQ(inputs.size(), std::size(kDialog));
  for (size_t i = 0; i < inputs.size(); ++i) {
    // Adds the expected id to each failure inside the loop, which would otherwise not tell which
    // row it came from.
    SCOPED_TRACE(kDialog[i].id);
    const Ptr<core::CommandInput>& input = inputs[i];
    EXPECT_EQ(input->id(), kDialog[i].id);
    EXPECT_STREQ(input->objectType(), kDialog[i].kind);
    EXPECT_EQ(input->name(), kDialog[i].name);
    Ptr<core::CommandInput> group = input->parentCommandInput();
    // A top-level input has no parent, so the empty handle is turned into "" to match its row.
    EXPECT_EQ(group ? group->id() : "", kDialog[i].group);
    EXPECT_EQ(settingsOf(input), kDialog[i].settings);
    EXPECT_EQ(input->tooltip(), kDialog[i].tooltip);
    EXPECT_TRUE(input->isEnabled());
  }

  // The values behind the millimetres are centimetres.
  EXPECT_DOUBLE_EQ(Ptr<core::ValueCommandInput>(session.inputs()->itemById("jg_length"))->value(), 1.0);
  // 1 mm is 0.1 cm; the drill size below is 4 mm, hence 0.4.
  EXPECT_DOUBLE_EQ(Ptr<core::ValueCommandInput>(session.inputs()->itemById("jg_gap"))->value(), 0.1);
  EXPECT_DOUBLE_EQ(
      Ptr<core::ValueCommandInput>(session.inputs()->itemById("corner_relief_drill_size"))->value(), 0.4);

  EXPECT_EQ(textOf(session, "status_bar"), "<b>Select part body<br></b>");
  EXPECT_EQ(adsk::host::dialogMinimumSize(session.command()), std::make_pair(400, 0));
  // The dialog is given a minimum size only; nullopt shows that no initial size was set.
  EXPECT_EQ(adsk::host::dialogInitialSize(session.command()), std::nullopt);

  Ptr<core::Command> command = session.command();
  // Exactly one handler per event: a second one would run the same reaction twice for one user
  // action.
  EXPECT_EQ(adsk::host::handlerCount(command->execute()), 1u);
  EXPECT_EQ(adsk::host::handlerCount(command->inputChanged()), 1u);
  EXPECT_EQ(adsk::host::handlerCount(command->validateInputs()), 1u);
  EXPECT_EQ(adsk::host::handlerCount(command->destroy()), 1u);
}

TEST_F(DialogLayoutTest, EveryStartBuildsTheDialogAfreshWithItsDefaults) {
  adsk::host::DialogSession first = openDialog();
  ASSERT_TRUE(first.typeValue("jg_length", "25 mm"));
  first.cancel();
  // Opened without another run(), so the same registered command builds both dialogs. The 25 mm
  // typed into the first must not show up in the second.
  adsk::host::DialogSession second(kCommandId);
  EXPECT_EQ(expressionOf(second, "jg_length"), "10 mm");
}

TEST_F(DialogLayoutTest, TheAboutBoxShowsTheIconOnlyWhenItIsARegularFile) {
  {
    LogMark log;
    adsk::host::DialogSession session = openDialog();  // the host reports no folder
    EXPECT_EQ(textOf(session, "about"), kAboutBeforeIcon + kAboutAfterIcon);
    EXPECT_FALSE(iconErrorLogged(log));
    session.cancel();
  }
  {
    adsk::host::setScriptsAndAddInsFolder(GRIPNESTS_HOST_FOLDER);
    // The path the add-in is expected to build under the host's folder. It appears in the img tag
    // exactly as composed here, so a different separator or folder name would fail the comparison.
    const std::string icon = std::string(GRIPNESTS_HOST_FOLDER) + "/AddIns/Clampwright/resources/64x64.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(icon));
    // The command is still registered from openDialog in the first block, so a new session is
    // enough here and in the last block.
    adsk::host::DialogSession session(kCommandId);
    EXPECT_EQ(textOf(session, "about"),
              kAboutBeforeIcon + "<td rowspan = \"3\"> <img src = \"" + icon + "\"></td>" + kAboutAfterIcon);
    session.cancel();
  }
  {
    const std::filesystem::path host = std::filesystem::temp_directory_path() / "gripnests_icon_folder_test";
    // Creates a directory that bears the icon's file name. The path then exists but is not a
    // regular file, so a mere test for existence would wrongly show the icon.
    std::filesystem::create_directories(host / "AddIns/Clampwright/resources/64x64.png");
    adsk::host::setScriptsAndAddInsFolder(host.string());
    LogMark log;
    adsk::host::DialogSession session(kCommandId);
    EXPECT_EQ(textOf(session, "about"), kAboutBeforeIcon + kAboutAfterIcon);
    // An icon that isn't there, or isn't a file, is a normal outcome and logs nothing; the error
    // line is kept for a search that throws.
    EXPECT_FALSE(iconErrorLogged(log));
    std::filesystem::remove_all(host);
  }
}

TEST_F(DialogLayoutTest, AnIconSearchThatBreaksDownCostsTheIconAndLogsOneErrorLine) {
  {
    LogMark log;
    // Calls the text builder directly with no application. The text still comes back whole,
    // without the icon cell.
    EXPECT_EQ(shell::about_text(nullptr), kAboutBeforeIcon + kAboutAfterIcon);
    EXPECT_TRUE(iconErrorLogged(log));
  }
  // A fresh mark, so that the error line logged by the direct call above can't satisfy the check
  // on the dialog below.
  LogMark log;
  // One refusal is enough, as the dialog is built once. It has to be set before openDialog,
  // because the about text is made while the dialog is being built.
  FaultScope refused("Preferences::generalPreferences");
  adsk::host::DialogSession session = openDialog();
  EXPECT_EQ(textOf(session, "about"), kAboutBeforeIcon + kAboutAfterIcon);
  EXPECT_TRUE(iconErrorLogged(log));
  // The failed search costs the icon alone: all 23 inputs are still made.
  EXPECT_EQ(allInputs(session).size(), std::size(kDialog));
}

TEST_F(DialogLayoutTest, ARefusedEventLeavesTheEarlierHandlersAttachedAndBuildsNothing) {
  ASSERT_TRUE(addin().run());
  // The refusal is spent when the session below starts the command, since that is when the
  // handlers are attached.
  FaultScope refused("ValidateInputsEvent::add");
  adsk::host::DialogSession session(kCommandId);
  Ptr<core::Command> command = session.command();
  EXPECT_EQ(adsk::host::handlerCount(command->execute()), 1u);
  EXPECT_EQ(adsk::host::handlerCount(command->inputChanged()), 1u);
  EXPECT_EQ(adsk::host::handlerCount(command->validateInputs()), 0u);
  // The counts show the order of attaching: execute and inputChanged come before validateInputs,
  // destroy after it. The refusal ends the work at once, so destroy gets no handler and no input
  // is made.
  EXPECT_EQ(adsk::host::handlerCount(command->destroy()), 0u);
  EXPECT_EQ(session.inputs()->count(), 0u);
}

TEST_F(DialogLayoutTest, WithoutItsCommandTheHandlerOnlyLogs) {
  ASSERT_TRUE(addin().run());
  LogMark log;
  FaultScope refused("CommandCreatedEventArgs::command");
  adsk::host::DialogSession session(kCommandId);
  EXPECT_TRUE(log.has("Brannik Clampwright Command Created Event"));
  // The session still reaches the command itself, which shows that the handler attached nothing to
  // it.
  EXPECT_EQ(adsk::host::handlerCount(session.command()->execute()), 0u);
  EXPECT_EQ(session.inputs()->count(), 0u);
}

// What the dialog holds when the host refuses one of its parts.
struct Truncation {
  // The operation as the fault registry names it. A suffix such as ":jg_width" narrows it to the
  // call for that input, so the other inputs made by the same method pass.
  const char* refusal;
  size_t inputsMade;    // the first inputs of the full dialog, in order
  const char* skipped;  // one input passed over; the rest are made
  // True in the rows where the build got to its end, as the minimum size is set only then. All
  // three such rows have inputsMade at 23.
  bool sized;
  // "10 mm" is the default of a finished build. "0.0 mm" means that jg_length was made but the
  // defaults were never written, and "(no value input)" that it was not made at all.
  const char* stockLength;  // jg_length's expression
  bool leftTheHandler;      // the handler let an exception out
  int call = 1;             // which call of the operation is refused
};

class DialogTruncationTest : public AddinTest, public ::testing::WithParamInterface<Truncation> {};

TEST_P(DialogTruncationTest, KeepsWhatWasMadeBeforeTheRefusal) {
  const Truncation& expected = GetParam();
  ASSERT_TRUE(addin().run());
  // Made without an operation, the scope sets no fault and serves only to clear the one from
  // failCall at the end of the test.
  FaultScope refused;
  // The handler must use this failure up while it builds the dialog. For the children rows that
  // matters twice over, because allInputs calls children() itself and would otherwise meet the
  // refusal.
  adsk::testing::failCall(expected.refusal, expected.call);
  adsk::host::DialogSession session(kCommandId);

  std::vector<std::string> wanted;
  // Takes the first inputsMade rows less the skipped one. With 23 and "about" that leaves 22 ids;
  // an empty skipped matches no id, so 9 and "" leave the ids from about to jg_length.
  for (size_t i = 0; i < expected.inputsMade; ++i)
    if (std::string(kDialog[i].id) != expected.skipped) wanted.push_back(kDialog[i].id);
  EXPECT_EQ(idsOf(allInputs(session)), wanted);
  EXPECT_EQ(adsk::host::dialogMinimumSize(session.command()).has_value(), expected.sized);
  EXPECT_EQ(expressionOf(session, "jg_length"), expected.stockLength);
  // A refusal that the handler deals with leaves no record here; one that ends in an exception
  // leaves exactly one, as in the jg_width row.
  EXPECT_EQ(session.handlerFailures().size(), expected.leftTheHandler ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DialogTruncationTest,
    ::testing::Values(
        Truncation{"CommandInputs::addTextBoxCommandInput:about", 23, "about", true, "10 mm", false},
        Truncation{"CommandInputs::addTextBoxCommandInput:status_bar", 1, "", false, "(no value input)",
                   false},
        Truncation{"CommandInputs::addGroupCommandInput:group_geometry_jaw_position", 12, "", false, "0.0 mm",
                   false},
        Truncation{"ValueInput::createByString", 8, "", false, "(no value input)", false},
        Truncation{"CommandInputs::addValueInput:jg_width", 9, "", false, "0.0 mm", true},
        // The cut-out options can't all be written, so the stock keeps its
        // initial values too.
        Truncation{"CommandInputs::addValueInput:corner_relief_drill_size", 23, "corner_relief_drill_size",
                   true, "0.0 mm", false},
        Truncation{"CommandInputs::addSelectionInput:multilevel_enabled_z_levels", 22, "", false, "0.0 mm",
                   false},
        Truncation{"Command::execute", 0, "", false, "(no value input)", false},
        Truncation{"CommandInputs::addSelectionInput:selected_body", 2, "", false, "(no value input)", false},
        Truncation{"CommandInputs::addValueInput:all_around_clearance", 23, "all_around_clearance", true,
                   "0.0 mm", false},
        Truncation{"CommandInputs::addBoolValueInput:interlock_prevention_enabled", 20, "", false, "0.0 mm",
                   true},
        // Each group's children, in dialog order.
        Truncation{"GroupCommandInput::children", 5, "", false, "(no value input)", false, 1},
        Truncation{"GroupCommandInput::children", 8, "", false, "(no value input)", false, 2},
        Truncation{"GroupCommandInput::children", 13, "", false, "0.0 mm", false, 3},
        Truncation{"GroupCommandInput::children", 17, "", false, "0.0 mm", false, 4}),
    [](const auto& instance) {
      // GoogleTest wants unique names of letters, digits and underscores. The call number keeps
      // the four children rows apart: the first becomes "GroupCommandInput__children_1", the last
      // ends in "_4".
      return parameterName(instance.param.refusal) + "_" + std::to_string(instance.param.call);
    });

}  // namespace
}  // namespace addin_test
