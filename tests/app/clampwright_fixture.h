// Running the host program as a user does, and reading back what it wrote
// with OCCT's own readers.
#pragma once

#include <gtest/gtest.h>

#include <TopoDS_Shape.hxx>
#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

struct ProgramRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs build/bin/clampwright with the arguments in the working directory.
ProgramRun clampwright(const std::vector<std::string>& arguments);

// The solids of a STEP file, in millimetres.
std::vector<TopoDS_Shape> readStepSolids(const std::filesystem::path& file);
// Writes the shape (in mm) as a STEP file declaring the given length unit
// ("MM", "CM", "M", "IN").
void writeStep(const TopoDS_Shape& shape, const std::filesystem::path& file, const char* unit = "MM");

double volume(const TopoDS_Shape& shape);
// The volume enclosed by an STL file's triangles.
double stlVolume(const std::filesystem::path& file);
double area(const TopoDS_Shape& shape);
// The volume that two shapes share.
double commonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b);

// The lines of a text that start with a prefix.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix);
// The number that follows `label` on the first line holding it; NaN when
// there is none.
double numberAfter(const std::string& text, const std::string& label);

// The entries of a folder, by name.
std::vector<std::string> entries(const std::filesystem::path& folder);

// Writes the fixture's input files into inputs/.
void writeInputs();

// Nothing of a failed run is left: no output folder, no staging folder.
inline void expectNothingWritten() { EXPECT_EQ(entries("."), std::vector<std::string>{"inputs"}); }

// A part kept in tests/data.
inline std::string testData(const std::string& file) { return std::string(GRIPNESTS_TEST_DATA) + "/" + file; }

// Each test works in a fresh folder of its own, with a few input files in
// inputs/: garbage.step (no STEP), face.step (no solid) and one_jaw.step
// (a single box for --jaws).
class ClampwrightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ =
        std::filesystem::absolute(parameterFree(std::string(test->test_suite_name()) + "." + test->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    std::filesystem::create_directories("inputs");
    writeInputs();
  }
  void TearDown() override {
    std::filesystem::current_path(folder_.parent_path());
    std::filesystem::remove_all(folder_);
  }

 private:
  static std::string parameterFree(std::string name) {
    for (char& c : name)
      if (c == '/') c = '_';
    return name;
  }

  std::filesystem::path folder_;
};

}  // namespace app_test
