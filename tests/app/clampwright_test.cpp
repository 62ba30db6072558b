// The host program run as a process, as a person or a script runs it: each
// error with its exit code and nothing written, and the face list in each
// unit at true size.
#include <BRepPrimAPI_MakeBox.hxx>
#include <fstream>

#include "clampwright_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// Areas as the face list prints them, to three decimals.
constexpr double kPrintedAgreement = 1.5e-3;

struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  int code;
  const char* message;
};

class ClampwrightErrors : public ClampwrightTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ClampwrightErrors, ExitWithTheirCodeAndWriteNothing) {
  const ProgramRun run = clampwright(GetParam().arguments);
  EXPECT_EQ(run.code, GetParam().code) << run.out << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  expectNothingWritten();
}

INSTANTIATE_TEST_SUITE_P(
    EachError, ClampwrightErrors,
    ::testing::Values(ErrorCase{"UnknownOption", {"--frobnicate"}, 2, "unknown option \"--frobnicate\""},
                      ErrorCase{"MissingValue", {"--spindle"}, 2, "--spindle needs a value"},
                      ErrorCase{"NoFace", {"--opening", "+w"}, 2, "\"+w\" is no FACE"},
                      ErrorCase{"NoNumber", {"--clearance", "1mm"}, 2, "\"1mm\" is no MM"},
                      ErrorCase{"TwoParts", {"a.step", "b.step"}, 2, "more than one part file"},
                      ErrorCase{"MissingFile", {"inputs/missing.step"}, 3, "cannot read"},
                      ErrorCase{"InvalidFile", {"inputs/garbage.step"}, 3, "no STEP file the host can read"},
                      ErrorCase{"NoSolid", {"inputs/face.step"}, 4, "holds no solid"},
                      ErrorCase{"NoSuchFace", {"--opening", "9999"}, 5, "no planar face 9999"},
                      ErrorCase{"CurvedFace", {"--opening", "0"}, 5, "face 0 is not planar"},
                      ErrorCase{"OneJaw", {"--jaws", "inputs/one_jaw.step"}, 6, "the job did not build"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClampwrightTest, AFailedRunLeavesTheOutputFolderAsItWas) {
  fs::create_directories("out");
  std::ofstream("out/jaw1.step") << "an earlier run's jaw";
  EXPECT_EQ(clampwright({"--jaws", "inputs/one_jaw.step"}).code, 6);
  EXPECT_EQ(entries("out"), std::vector<std::string>{"jaw1.step"});
  std::ifstream earlier("out/jaw1.step");
  std::string text;
  std::getline(earlier, text);
  EXPECT_EQ(text, "an earlier run's jaw");
}

// The same 10 x 20 x 30 mm block written in each unit lists the same faces
// in mm.
class ClampwrightUnits : public ClampwrightTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClampwrightUnits, ListFacesShowsTheTrueSize) {
  writeStep(BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 10, 20, 30).Shape(), "inputs/block.step", GetParam());
  const ProgramRun run = clampwright({"inputs/block.step", "--list-faces"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> planar = linesStartingWith(run.out, "   ");
  ASSERT_EQ(linesStartingWith(run.out, "   5").size(), 1u) << run.out;  // six faces, 0 to 5
  bool sawTop = false;
  for (const std::string& line : planar) {
    if (line.find(" 0.0000, 0.0000, 1.0000") == std::string::npos) continue;
    sawTop = true;
    EXPECT_NEAR(numberAfter(line, "1.0000"), 200.0, kPrintedAgreement) << line;  // area, mm2
    EXPECT_NE(line.find("10.000,10.000,30.000"), std::string::npos) << line;     // centre, mm
  }
  EXPECT_TRUE(sawTop) << run.out;
  expectNothingWritten();
}

INSTANTIATE_TEST_SUITE_P(EachUnit, ClampwrightUnits, ::testing::Values("MM", "CM", "M", "IN"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace app_test
