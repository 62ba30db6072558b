// The add-in's dialog on a real part, worked as a user works it: the part of
// tests/data in the design, its top face as the spindle face and a side face
// as the opening face, and readers of what the dialog shows.
#pragma once

#include <memory>
#include <string>

#include "addin_fixture.h"
#include "util/gripnests_orientation.h"
#include "util/gripnests_params.h"
#include "util/jaw_stock_fitting.h"
#include "util/jaws_params.h"

namespace addin_test {

// The part: a small turned part with a flat top and flat sides.
inline const std::string kPartFile = "occt_screw.step";

class JobDialogTest : public AddinTest {
 protected:
  void SetUp() override {
    AddinTest::SetUp();
    adsk::core::Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
    ASSERT_TRUE(importer->importToTarget(
        importer->createSTEPImportOptions(std::string(GRIPNESTS_TEST_DATA) + "/" + kPartFile), root()));
    part = root()->bRepBodies()->item(0);
    top = faceFacing(part, 0, 0, 1);
    side = faceFacing(part, 0, 1, 0);
    ASSERT_TRUE(part && top && side);
    ASSERT_TRUE(addin().run());
    openSession();
  }
  void TearDown() override {
    inputs.reset();
    session.reset();
    AddinTest::TearDown();
  }

  // A fresh start of the command; the dialog open before is cancelled.
  void openSession() {
    if (session) session->cancel();
    session = std::make_unique<adsk::host::DialogSession>(kCommandId);
    inputs = session->inputs();
  }

  // The part and both faces picked, the way most jobs start.
  void pickPartAndFaces() {
    ASSERT_TRUE(session->pick("selected_body", part));
    ASSERT_TRUE(session->pick("spindle_direction", top));
    ASSERT_TRUE(session->pick("jaws_opening_direction", side));
  }

  // What the status box shows for the text.
  static std::string shown(const std::string& text) {
    std::string formatted = "<b>";
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      formatted += text.substr(start, end - start) + "<br>";
    return formatted + text.substr(start) + "<br></b>";
  }
  std::string status() const {
    adsk::core::Ptr<adsk::core::TextBoxCommandInput> box = inputs->itemById("status_bar");
    return box ? box->formattedText() : "";
  }

  adsk::core::Ptr<adsk::core::ValueCommandInput> value(const std::string& id) const {
    return inputs->itemById(id);
  }
  // The seven stock values the dialog holds, in cm.
  util::JawsParams stock() const {
    return {value("jg_length")->value(), value("jg_width")->value(), value("jg_height")->value(),
            value("jg_gap")->value(),    value("jp_x")->value(),     value("jp_y")->value(),
            value("jp_z")->value()};
  }
  // The stock the engine fits to the part in the picked orientation.
  util::JawsParams fitted(const util::GripnestsParams& params = util::GripnestsParams()) const {
    util::JawsParams jaws;
    EXPECT_TRUE(util::compute_jaws_params(part, util::GripnestsOrientation(top, side), params, jaws));
    return jaws;
  }
  static void expectStock(const util::JawsParams& actual, const util::JawsParams& expected,
                          const std::string& what) {
    const double a[] = {actual.length, actual.width, actual.height, actual.gap, actual.x, actual.y, actual.z};
    const double e[] = {expected.length, expected.width, expected.height, expected.gap,
                        expected.x,      expected.y,     expected.z};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(a[i], e[i]) << what << ", field " << i;
  }

  adsk::core::Ptr<adsk::fusion::BRepBody> part;
  adsk::core::Ptr<adsk::fusion::BRepFace> top, side;
  std::unique_ptr<adsk::host::DialogSession> session;
  adsk::core::Ptr<adsk::core::CommandInputs> inputs;
};

}  // namespace addin_test
