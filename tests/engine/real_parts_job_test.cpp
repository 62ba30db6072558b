// Whole jobs on the machined parts of tests/data, one test per part and
// orientation so that they run side by side: each comes out as two sound jaws that hold the
// part's shape and share no volume with it, with the pocket's floor at the
// part's lowest flat edges.
#include <string>

#include "job_fixture.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::isValidSolid;
using test_support::kNoVolume;
using test_support::sharedVolume;

// How far below the floor relief holes reach, and a margin for the checks.
constexpr double kReliefDepth = 0.05;
constexpr double kSlab = 0.01;

struct RealPart {
  const char* file;
  gp_Dir spindle, opening;
  // The part has no planar face along the opening direction: it is picked
  // on a helper body, as a user picks it on the vise.
  bool openingOnHelper;
  double clearance;
  // Told apart from other runs of the same part, in the test's name.
  const char* variant = "";
};

class RealPartJob : public test_support::JobTest, public ::testing::WithParamInterface<RealPart> {
 public:
  // JobTest's own SetUp and TearDown, not the parameter interface's.
  void SetUp() override { JobTest::SetUp(); }
  void TearDown() override { JobTest::TearDown(); }

  Ptr<BRepBody> import(const std::string& file) {
    Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
    EXPECT_TRUE(importer->importToTarget(
        importer->createSTEPImportOptions(std::string(GRIPNESTS_TEST_DATA) + "/" + file), root()));
    return root()->bRepBodies()->item(0);
  }
};

TEST_P(RealPartJob, GivesTwoSoundJawsHoldingItsShape) {
  const RealPart& c = GetParam();
  Ptr<BRepBody> body = import(c.file);
  ASSERT_TRUE(body);
  Ptr<BRepBody> openingBody = c.openingOnHelper ? addBox(1, 1, 1, 500, 500, 500) : body;
  setUpJob(body, faceFacing(body, c.spindle.X(), c.spindle.Y(), c.spindle.Z()),
           faceFacing(openingBody, c.opening.X(), c.opening.Y(), c.opening.Z()));
  const double bottom = partHeights().first;
  util::GripnestsParams params;
  params.all_around_clearance = c.clearance;
  ASSERT_TRUE(run(params));

  const TopoDS_Shape jaws[] = {jaw1Shape(), jaw2Shape()};
  const TopoDS_Shape before[] = {jaw1Before, jaw2Before};
  for (int j = 0; j < 2; ++j) {
    EXPECT_TRUE(isValidSolid(jaws[j])) << "jaw " << j + 1;
    EXPECT_LT(sharedVolume(jaws[j], partShape), kNoVolume) << "jaw " << j + 1;
    // The pocket begins at the floor; below the relief holes the stock is whole.
    EXPECT_GT(lostBetween(before[j], jaws[j], bottom, bottom + kSlab), 1e-4) << "jaw " << j + 1;
    EXPECT_LT(lostBetween(before[j], jaws[j], bottom - 1.0, bottom - kReliefDepth - kSlab), kNoVolume)
        << "jaw " << j + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, RealPartJob,
    ::testing::Values(RealPart{"nist_ctc_01_asme1_rd.stp", gp::DZ(), gp::DY(), false, 0.0},
                      RealPart{"nist_ctc_02_asme1_rc.stp", gp::DZ(), gp::DY(), false, 0.0},
                      RealPart{"nist_ctc_05_asme1_rd.stp", gp::DZ(), gp::DY(), false, 0.02},
                      RealPart{"nist_ftc_10_asme1_rb.stp", gp::DZ(), gp::DY(), false, 0.0},
                      // Its interlock-prevention body has edges of a few 1e-6 cm.
                      RealPart{"nist_ftc_10_asme1_rb.stp", gp::DZ(), gp::DX(), false, 0.0,
                               "_opening_along_x"},
                      RealPart{"nist_ftc_11_asme1_rb.stp", gp::DZ(), gp::DY(), true, 0.02},
                      RealPart{"occt_screw.step", gp::DZ(), gp::DY(), false, 0.0},
                      RealPart{"trimesh_featuretype.STEP", gp::DZ(), gp::DY(), false, 0.02}),
    [](const ::testing::TestParamInfo<RealPart>& part) {
      const std::string file = part.param.file;
      return file.substr(0, file.find('.')) + part.param.variant;
    });

}  // namespace
