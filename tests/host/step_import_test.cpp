// Importing hostile STEP files: every damaged, absurd or unreachable file is
// refused with a message and leaves the design as it was, a translator that
// crashes or hangs leaves the host running, and sound files come in with
// the size their unit gives them.
#include <adsk/host/HostUserInterface.h>
#include <adsk/host/ImportSettings.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <filesystem>

#include "support/host_fixture.h"

namespace {

using adsk::core::Ptr;
namespace fs = std::filesystem;

const std::string kHostile = std::string(GRIPNESTS_TEST_DATA) + "/hostile/";

class StepImport : public test_support::HostTest {
 protected:
  void TearDown() override {
    adsk::host::setStepReaderLimits({});
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
    HostTest::TearDown();
  }

  static bool import(const std::string& path) {
    Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
    return importer->importToTarget(importer->createSTEPImportOptions(path), root());
  }

  static double volumeOf(const Ptr<adsk::fusion::BRepBody>& body) {
    GProp_GProps properties;
    BRepGProp::VolumeProperties(adsk::testing::shapeOf(body), properties);
    return properties.Mass();
  }

  // A folder of the test's own for files made at run time.
  const fs::path& scratch() {
    if (scratch_.empty()) {
      scratch_ = fs::temp_directory_path() / ("step_import_" + std::to_string(::getpid()));
      fs::create_directories(scratch_);
    }
    return scratch_;
  }

 private:
  fs::path scratch_;
};

// Each file is refused: false, one warning naming the file with the reason,
// and the body that was in the design before stays alone.
TEST_F(StepImport, RefusesEveryHostileFileAndChangesNothing) {
  const fs::path loop = scratch() / "loop.stp";
  fs::create_symlink(scratch() / "loop_back.stp", loop);
  fs::create_symlink(loop, scratch() / "loop_back.stp");
  const std::string longName = std::string(300, 'a') + ".stp";
  const fs::path deep = scratch() / std::string(200, 'd') / std::string(200, 'e');
  fs::create_directories(deep);

  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {kHostile + "truncated.stp", "not a readable STEP file"},
      {kHostile + "empty.stp", "not a readable STEP file"},
      {kHostile + "not_step.stp", "not a readable STEP file"},
      {kHostile + "vertex_line_deleted.stp", "damaged"},
      {kHostile + "edge_loop_line_deleted.stp", "damaged"},
      {kHostile + "placement_line_deleted.stp", "damaged"},
      {kHostile + "nul_bytes.stp", "damaged"},
      {kHostile + "deep_nesting.stp", "damaged"},
      {kHostile + "coordinate_1e308.stp", "no solid"},
      {kHostile + "coordinate_1e400.stp", "infinite or undefined number"},
      {kHostile + "coordinate_nan.stp", "damaged"},
      {kHostile + "every_coordinate_1e400.stp", "infinite or undefined number"},
      {kHostile + "cyclic_reference.stp", "crashed"},
      {kHostile + "cyclic_pair.stp", "crashed"},
      {kHostile + "open_shell.stp", "no solid"},
      {kHostile + "invalid_si_prefix.stp", "length unit is not valid"},
      {kHostile + "unknown_length_unit.stp", "length unit is not valid"},
      {kHostile + "unit_factor_1e308.stp", "not a sensible size"},
      {kHostile + "unit_factor_zero.stp", "not a sensible size"},
      {kHostile + "unit_factor_negative.stp", "not a sensible size"},
      {kHostile + "unit_factor_nan.stp", "not a sensible size"},
      {kHostile + "missing.stp", "not a file that can be read"},
      {kHostile, "not a file that can be read"},
      {loop.string(), "not a file that can be read"},
      {(scratch() / longName).string(), "not a file that can be read"},
      {(deep / std::string(200, 'f') / std::string(4000, 'g')).string(), "not a file that can be read"},
  };
  const Ptr<adsk::fusion::BRepBody> before = addBox(1, 2, 3);
  size_t shown = 0;
  for (const Case& c : cases) {
    const std::string name = fs::path(c.path).filename().string();
    EXPECT_FALSE(import(c.path)) << name;
    const std::vector<adsk::host::MessageBoxRecord> boxes = adsk::host::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), ++shown) << name;
    EXPECT_NE(boxes.back().text.find("\"" + name + "\" was not imported: "), std::string::npos) << name;
    EXPECT_NE(boxes.back().text.find(c.reason), std::string::npos) << name << ": " << boxes.back().text;
    EXPECT_EQ(boxes.back().icon, adsk::core::WarningIconType) << name;
    ASSERT_EQ(root()->bRepBodies()->count(), 1u) << name;
    EXPECT_EQ(root()->bRepBodies()->item(0), before) << name;
  }
}

// The sound box of the corpus is 20 x 10 x 5 in its unit: 1 cm3 in
// millimetres; a file without a length unit is read so, and says so.
TEST_F(StepImport, ReadsSoundFilesInTheirUnitAndTellsOfAMissingUnit) {
  struct Case {
    const char* file;
    double volume;  // cm3
    const char* note;
  } cases[] = {
      {"sound_box.stp", 1.0, nullptr},
      {"inch_box.stp", 1000 * 2.54 * 2.54 * 2.54, nullptr},
      {"no_length_unit.stp", 1.0, "declares no length unit; it was read in millimetres"},
      {"long_list.stp", 1.0, nullptr},
  };
  size_t shown = 0;
  for (const Case& c : cases) {
    const size_t bodies = root()->bRepBodies()->count();
    ASSERT_TRUE(import(kHostile + c.file)) << c.file;
    ASSERT_EQ(root()->bRepBodies()->count(), bodies + 1) << c.file;
    const Ptr<adsk::fusion::BRepBody> body = root()->bRepBodies()->item(bodies);
    EXPECT_TRUE(BRepCheck_Analyzer(adsk::testing::shapeOf(body)).IsValid()) << c.file;
    EXPECT_NEAR(volumeOf(body), c.volume, 1e-6 * c.volume) << c.file;
    const std::vector<adsk::host::MessageBoxRecord> boxes = adsk::host::shownMessageBoxes();
    if (c.note) {
      ASSERT_EQ(boxes.size(), ++shown) << c.file;
      EXPECT_NE(boxes.back().text.find(c.note), std::string::npos) << boxes.back().text;
      EXPECT_EQ(boxes.back().icon, adsk::core::InformationIconType);
    }
    EXPECT_EQ(boxes.size(), shown) << c.file;
  }
}

// The reader is made to abort, then to hang past a one-second limit: each
// time the host answers false with the reason and imports the next file.
TEST_F(StepImport, ATranslatorThatCrashesOrHangsLeavesTheHostRunning) {
  const std::string sound = kHostile + "sound_box.stp";
  {
    adsk::testing::FaultScope crash("StepReader::crash");
    EXPECT_FALSE(import(sound));
  }
  EXPECT_NE(adsk::host::shownMessageBoxes().back().text.find("crashed"), std::string::npos);
  adsk::host::setStepReaderLimits({1.0, adsk::host::StepReaderLimits{}.megabytes});
  {
    adsk::testing::FaultScope hang("StepReader::hang");
    EXPECT_FALSE(import(sound));
  }
  EXPECT_NE(adsk::host::shownMessageBoxes().back().text.find("took longer than 1 s"), std::string::npos);
  EXPECT_EQ(root()->bRepBodies()->count(), 0u);
  // Back to the default limits: a sanitizer build on a busy machine reads
  // even the sound file in more than a second.
  adsk::host::setStepReaderLimits(adsk::host::StepReaderLimits{});
  EXPECT_TRUE(import(sound));
  EXPECT_EQ(root()->bRepBodies()->count(), 1u);
}

// AddressSanitizer needs terabytes of address space, so the sanitizer build
// runs the reader without a memory limit.
TEST_F(StepImport, AReaderPastItsMemoryLimitIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "no memory limit under AddressSanitizer";
#endif
  adsk::host::setStepReaderLimits({adsk::host::StepReaderLimits{}.seconds, 512});
  {
    adsk::testing::FaultScope exhaust("StepReader::exhaustMemory");
    EXPECT_FALSE(import(kHostile + "sound_box.stp"));
  }
  EXPECT_NE(adsk::host::shownMessageBoxes().back().text.find("needs more memory"), std::string::npos);
  EXPECT_EQ(root()->bRepBodies()->count(), 0u);
}

}  // namespace
