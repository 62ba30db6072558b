// The status text and the writers of the job records.
#include "addin/dialog_writers.h"
#include "addin/status_text.h"
#include "addin_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
namespace core = adsk::core;

// A line break ends a line and does not start a new one: "a" and "a\n" both give one line, "\n"
// gives one empty line and empty text gives none. A carriage return stays part of its line.
TEST(StatusTextTest, SplitLinesTakesTheLinesAsGetlineDoes) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\r\nb", {"a\r", "b"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(shell::split_lines(text), lines) << '"' << text << '"';
}

class StatusBoxTest : public BareDialogTest {};

// Every line gets its own break, the last one too, inside a single bold element. Because the text
// is taken line by line, "a" and "a\n" look the same, and empty text leaves an empty bold element.
TEST_F(StatusBoxTest, SetStatusTextWritesEachLineInBold) {
  Ptr<core::TextBoxCommandInput> box = inputs_->addTextBoxCommandInput("status_bar", "", "", 5, true);
  const std::pair<std::string, std::string> cases[] = {
      {"Select part body", "<b>Select part body<br></b>"},
      {"a\nb", "<b>a<br>b<br></b>"},
      {"", "<b></b>"},
      {"a\n", "<b>a<br></b>"},
      {"a\n\nb", "<b>a<br><br>b<br></b>"},
  };
  for (const auto& [text, shown] : cases) {
    shell::set_status_text(box, text);
    EXPECT_EQ(box->formattedText(), shown) << '"' << text << '"';
  }
  EXPECT_THROW(shell::set_status_text(nullptr, "a"), std::exception);
}

class WritersTest : public BareDialogTest {};

TEST_F(WritersTest, WriteJawsParamsShowsTheCentimetresInMillimetres) {
  for (const char* id : {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y", "jp_z"})
    addValue(id);
  util::JawsParams params;
  // A negative position checks that the sign survives the change of unit: -0.25 cm has to read
  // "-2.5 mm".
  params.x = -0.25;
  ASSERT_TRUE(shell::write_jaws_params(inputs_, params));
  const std::pair<const char*, const char*> shown[] = {
      {"jg_length", "10 mm"}, {"jg_gap", "1 mm"}, {"jp_x", "-2.5 mm"}, {"jp_z", "0 mm"}};
  for (const auto& [id, expression] : shown)
    EXPECT_EQ(Ptr<core::ValueCommandInput>(inputs_->itemById(id))->expression(), expression) << id;
  // Only the displayed text is in millimetres. The value behind "1 mm" is still 0.1 cm.
  EXPECT_DOUBLE_EQ(Ptr<core::ValueCommandInput>(inputs_->itemById("jg_gap"))->value(), 0.1);
}

TEST_F(WritersTest, AWriterThatMissesAnInputChangesNothing) {
  // These values are set to differ from a default record, such as 0.7 against a default drill size
  // of 0.4, so that a partial write shows.
  Ptr<core::BoolValueCommandInput> multilevel = addCheckBox("multilevel_enabled", true);
  Ptr<core::BoolValueCommandInput> interlock = addCheckBox("interlock_prevention_enabled", false);
  Ptr<core::ValueCommandInput> drill = addValue("corner_relief_drill_size", 0.7);
  Ptr<core::ValueCommandInput> clearance = addValue("all_around_clearance", 0.2);
  // An input of another kind under the missing id counts as missing.
  inputs_->addTextBoxCommandInput("wall_fillet_radius", "", "", 1, true);

  EXPECT_FALSE(shell::write_cut_out_options(inputs_, util::GripnestsParams()));
  EXPECT_TRUE(multilevel->value());
  EXPECT_FALSE(interlock->value());
  EXPECT_DOUBLE_EQ(drill->value(), 0.7);
  EXPECT_DOUBLE_EQ(clearance->value(), 0.2);

  // Again jp_z is missing, the last of the seven. The 0.3 staying in jg_length, where a default
  // record has 1.0, shows that all inputs are looked up before the first is written.
  for (const char* id : {"jg_length", "jg_width", "jg_height", "jg_gap", "jp_x", "jp_y"}) addValue(id, 0.3);
  EXPECT_FALSE(shell::write_jaws_params(inputs_, util::JawsParams()));
  EXPECT_DOUBLE_EQ(Ptr<core::ValueCommandInput>(inputs_->itemById("jg_length"))->value(), 0.3);

  // The writers answer a null collection with false, unlike set_status_text, which throws on a
  // null box.
  EXPECT_FALSE(shell::write_cut_out_options(nullptr, util::GripnestsParams()));
  EXPECT_FALSE(shell::write_jaws_params(nullptr, util::JawsParams()));
}

}  // namespace
}  // namespace addin_test
