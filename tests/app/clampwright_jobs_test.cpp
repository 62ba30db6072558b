// Whole jobs of the host program on real parts, their files read back: the
// jaws hold the part, the pocket is as deep as the fit says, STEP and STL
// agree; picks that give no orientation; and a dialog script that replays
// the same options.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "clampwright_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// STEP volumes agree to this fraction.
constexpr double kStepVolumeAgreement = 1e-6;
// The STL meshes' chordal deflection, in mm: a mesh's volume stays within
// this times the surface area of the exact one.
constexpr double kStlDeflection = 0.01;
// Lengths read back from STEP, in mm.
constexpr double kLengthAgreement = 1e-6;
// What the summary prints, to three decimals.
constexpr double kPrintedAgreement = 1.5e-3;

// In the order a folder listing sorts them.
const std::vector<std::string> kOutputFiles = {"design.step", "gripnests.log", "jaw1.step",
                                               "jaw1.stl",    "jaw2.step",     "jaw2.stl"};

struct Extent {
  double xmin, ymin, zmin, xmax, ymax, zmax;
};

Extent extentOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, false, false);
  Extent e{};
  box.Get(e.xmin, e.ymin, e.zmin, e.xmax, e.ymax, e.zmax);
  return e;
}

// The value of one jaw stock field on the last stock line the run printed.
double printedStock(const ProgramRun& run, const std::string& field) {
  const std::vector<std::string> lines = linesStartingWith(run.out, "jaw stock (mm):");
  return lines.empty() ? NAN : numberAfter(lines.back(), " " + field + " ");
}

// Faces that give no orientation: parallel ones, and a ring that has no
// planar face across its axis. OK is refused, with the dialog's status.
TEST_F(ClampwrightTest, PicksWithoutAValidOrientationAreRefused) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--spindle", "+z", "--opening", "+z"},
        std::vector<std::string>{testData("nist_ftc_11_asme1_rb.stp"), "--spindle", "+z", "--opening",
                                 "+x"}}) {
    const ProgramRun run = clampwright(arguments);
    EXPECT_EQ(run.code, 5) << run.out << run.err;
    EXPECT_NE(run.err.find("OK is refused"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("status: "), std::string::npos) << run.err;
    expectNothingWritten();
  }
}

// What the dialog shows, status and stock values, in the order shown.
std::vector<std::string> dialogLines(const ProgramRun& run) {
  std::vector<std::string> lines = linesStartingWith(run.out, "status:");
  for (const std::string& stock : linesStartingWith(run.out, "jaw stock (mm):")) lines.push_back(stock);
  return lines;
}

TEST_F(ClampwrightTest, ADialogScriptReplaysTheSameOptions) {
  const std::vector<std::string> actions = {"--spindle",      "+z", "--opening",   "-x", "--clearance", "0.5",
                                            "--relief-drill", "3",  "--interlock", "off"};
  std::vector<std::string> direct = {testData("trimesh_featuretype.STEP"), "--out", "direct"};
  direct.insert(direct.end(), actions.begin(), actions.end());
  {
    std::ofstream script("inputs/session.dialog");
    script << "# a session written down\n";
    for (size_t i = 0; i < actions.size(); i += 2)
      script << (i % 4 ? actions[i] : actions[i].substr(2)) << " " << actions[i + 1] << "\n";
  }
  const ProgramRun first = clampwright(direct);
  const ProgramRun replayed = clampwright(
      {testData("trimesh_featuretype.STEP"), "--out", "replayed", "--dialog", "inputs/session.dialog"});
  EXPECT_EQ(first.code, replayed.code) << first.err << replayed.err;
  EXPECT_EQ(dialogLines(first), dialogLines(replayed));
  EXPECT_GE(dialogLines(first).size(), 3u) << first.out;
  if (first.code != 0 || replayed.code != 0) return;
  for (const char* file : {"jaw1.step", "jaw2.step"}) {
    const std::vector<TopoDS_Shape> a = readStepSolids(fs::path("direct") / file);
    const std::vector<TopoDS_Shape> b = readStepSolids(fs::path("replayed") / file);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(volume(a[0]), volume(b[0]), kStepVolumeAgreement * volume(a[0])) << file;
  }
}

struct JobCase {
  const char* name;
  // Empty: the built-in sample.
  std::string part;
  std::vector<std::string> arguments;
  // Progress the run must print, and progress it must not; empty for none
  // in particular.
  std::string progress;
  std::string noProgress;
  // A job of many seconds, which the sanitizer build leaves to the plain one:
  // it takes no path through the program that the other jobs don't.
  bool longJob = false;
};

class ClampwrightJobs : public ClampwrightTest, public ::testing::WithParamInterface<JobCase> {};

// A whole job, spindle along +z: the jaws come back as valid solids that
// leave the part's room free, cut from the part's bottom up to the jaws' top
// where the fit put it, and the STL files hold the same solids.
TEST_P(ClampwrightJobs, WriteJawsThatHoldThePart) {
#ifdef CLAMPWRIGHT_SANITIZED
  if (GetParam().longJob) GTEST_SKIP() << "a long job: the plain build runs it";
#endif
  std::vector<std::string> arguments = GetParam().arguments;
  if (!GetParam().part.empty()) arguments.insert(arguments.begin(), testData(GetParam().part));
  const ProgramRun run = clampwright(arguments);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(GetParam().progress), std::string::npos) << run.out;
  if (!GetParam().noProgress.empty())
    EXPECT_EQ(run.out.find(GetParam().noProgress), std::string::npos) << run.out;
  EXPECT_EQ(entries("out"), kOutputFiles);
  EXPECT_EQ(entries("."), (std::vector<std::string>{"inputs", "out"}));

  const std::vector<TopoDS_Shape> partSolids = readStepSolids(
      GetParam().part.empty() ? testData("trimesh_featuretype.STEP") : testData(GetParam().part));
  ASSERT_FALSE(partSolids.empty());
  TopoDS_Shape part = partSolids.front();
  for (const TopoDS_Shape& solid : partSolids)
    if (volume(solid) > volume(part)) part = solid;
  // The design holds the part and both jaws.
  const std::vector<TopoDS_Shape> design = readStepSolids("out/design.step");
  EXPECT_GE(design.size(), 3u);

  const double z = printedStock(run, "z");
  EXPECT_NEAR(numberAfter(run.out, "pocket depth: "), z, kPrintedAgreement) << run.out;
  for (int jaw = 1; jaw <= 2; ++jaw) {
    SCOPED_TRACE("jaw " + std::to_string(jaw));
    const std::string name = "out/jaw" + std::to_string(jaw);
    const std::vector<TopoDS_Shape> solids = readStepSolids(name + ".step");
    ASSERT_EQ(solids.size(), 1u);
    const TopoDS_Shape& cut = solids.front();
    EXPECT_TRUE(BRepCheck_Analyzer(cut).IsValid());
    EXPECT_LT(commonVolume(cut, part), kStepVolumeAgreement * volume(part));
    const std::vector<std::string> summary = linesStartingWith(run.out, "  jaw " + std::to_string(jaw) + ":");
    ASSERT_EQ(summary.size(), 1u) << run.out;
    EXPECT_NEAR(numberAfter(summary[0], "before the cut, "), volume(cut),
                kStepVolumeAgreement * volume(cut) + kPrintedAgreement);
    EXPECT_GT(numberAfter(summary[0], ": "), volume(cut));
    EXPECT_NEAR(stlVolume(name + ".stl"), volume(cut), kStlDeflection * area(cut));
    const auto same = [&cut](const TopoDS_Shape& solid) {
      return std::abs(volume(solid) - volume(cut)) <= kStepVolumeAgreement * volume(cut);
    };
    EXPECT_TRUE(std::any_of(design.begin(), design.end(), same));

    // The pocket: what the cut took from the jaw's stock box reaches from
    // the jaw's top, which stands z above the part's bottom, down to the
    // part's bottom at least (relief holes are drilled a little deeper).
    const Extent stock = extentOf(cut), partExtent = extentOf(part);
    EXPECT_NEAR(stock.zmax - partExtent.zmin, z, kLengthAgreement);
    const Extent taken =
        extentOf(BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(gp_Pnt(stock.xmin, stock.ymin, stock.zmin),
                                                     gp_Pnt(stock.xmax, stock.ymax, stock.zmax))
                                     .Shape(),
                                 cut)
                     .Shape());
    EXPECT_LE(taken.zmin, partExtent.zmin + kLengthAgreement);
    EXPECT_NEAR(taken.zmax, stock.zmax, kLengthAgreement);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealParts, ClampwrightJobs,
    ::testing::Values(
        JobCase{"Sample", "", {}},
        JobCase{"FeatureBlockWithClearance",
                "trimesh_featuretype.STEP",
                {"--spindle", "+z", "--opening", "-x", "--clearance", "0.5", "--interlock", "off"}},
        JobCase{"Plate", "nist_ctc_01_asme1_rd.stp", {"--spindle", "+z", "--opening", "+y"}},
        JobCase{"Bracket", "nist_ftc_10_asme1_rb.stp", {"--spindle", "+z", "--opening", "+y"}},
        JobCase{"Housing", "nist_ctc_02_asme1_rc.stp", {"--spindle", "+z", "--opening", "+y"}, "", "", true},
        JobCase{"InchPart", "nist_ctc_05_asme1_rd.stp", {"--spindle", "+z", "--opening", "+y"}},
        JobCase{"Screw", "occt_screw.step", {"--spindle", "+z", "--opening", "+y"}},
        // Two layers: from the bottom to the vertex picked by a point, and
        // on to the top.
        JobCase{"ScrewInTwoLayers",
                "occt_screw.step",
                {"--spindle", "+z", "--opening", "+y", "--multilevel", "on", "--z-level", "-17.9,-0.8,-20"},
                "] layer 2, slice 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_test
