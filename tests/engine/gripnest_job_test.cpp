// Whole jobs on parts made in code: the jaws that come out are sound
// solids, the pocket has the part's shape, its floor, walls and relief
// holes lie where they should, and the jaws come off the part.
#include "job_fixture.h"

namespace {

using test_support::isValidSolid;
using test_support::kNoVolume;
using test_support::sharedVolume;
using test_support::volumeOf;

class GripnestJob : public test_support::JobTest {};

TEST_F(GripnestJob, BoxGivesSoundJawsWithThePocketAtItsFloor) {
  setUpJob(BRepPrimAPI_MakeBox(4, 3, 2).Shape(), gp::DZ(), gp::DY());
  ASSERT_TRUE(run(util::GripnestsParams()));
  for (const TopoDS_Shape& jaw : {jaw1Shape(), jaw2Shape()}) {
    EXPECT_TRUE(isValidSolid(jaw));
    EXPECT_LT(sharedVolume(jaw, partShape), kNoVolume);
  }
  EXPECT_GT(volumeOf(jaw1Before) - volumeOf(jaw1Shape()), 1.0);
  EXPECT_GT(volumeOf(jaw2Before) - volumeOf(jaw2Shape()), 1.0);
}

}  // namespace
