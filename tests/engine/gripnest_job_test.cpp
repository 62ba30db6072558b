// Whole jobs on parts made in code, each shaped to show one property of the
// pocket: the jaws that come out are sound solids that share no volume with
// the part; the pocket is the part's outline grown by the clearance, from
// the floor at the part's lowest flat edges up, with relief holes at the
// sharp corners outside the gap; and with interlock prevention each jaw
// comes straight off the part.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <utility>
#include <vector>

#include "job_fixture.h"

namespace {

using test_support::isValidSolid;
using test_support::kNoVolume;
using test_support::pullsAwayFreely;
using test_support::sharedVolume;
using test_support::volumeOf;
using Corners = std::vector<std::pair<double, double>>;

// The prism over the polygon (x, y) from height z0 to z1.
TopoDS_Shape prism(const Corners& corners, double z0, double z1) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto& [x, y] : corners) polygon.Add(gp_Pnt(x, y, z0));
  polygon.Close();
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(polygon.Wire()).Face(), gp_Vec(0, 0, z1 - z0)).Shape();
}

TopoDS_Shape fuse(const TopoDS_Shape& a, const TopoDS_Shape& b) { return BRepAlgoAPI_Fuse(a, b).Shape(); }

// An I seen from the spindle: a stem along the opening direction (y) across
// the gap, a bar at each end reaching into a jaw and overhanging the stem, so
// that the jaw material beside the stem is hooked behind the bars.
const Corners kIShape = {{-1, -2}, {1, -2}, {1, -1.5}, {0.2, -1.5}, {0.2, 1.5},   {1, 1.5},
                         {1, 2},   {-1, 2}, {-1, 1.5}, {-0.2, 1.5}, {-0.2, -1.5}, {-1, -1.5}};

class GripnestJob : public test_support::JobTest {
 public:
  void expectSoundJaws() const {
    for (const TopoDS_Shape& jaw : {jaw1Shape(), jaw2Shape()}) {
      EXPECT_TRUE(isValidSolid(jaw));
      EXPECT_LT(sharedVolume(jaw, partShape), kNoVolume);
    }
  }
  bool jawsPullAway() const {
    constexpr double kPullDistance = 5.0;
    return pullsAwayFreely(jaw1Shape(), partShape, pullOfJaw1(), kPullDistance) &&
           pullsAwayFreely(jaw2Shape(), partShape, pullOfJaw2(), kPullDistance);
  }
};

// A 4 x 3 x 2 block with a notch from its +x side (its inner corners at y
// 1.5, in the gap's band, and 2.5, in jaw 2) and a through-hole. The
// proposed gap lies at y 1.2 to 1.8; relief holes of 0.4 stay out of the
// band from 0.96 to 2.04. The pocket must be exactly the outline grown by the
// clearance from the floor up, with a hole at each corner outside the band
// reaching 0.05 below the floor, and nothing else.
TEST_F(GripnestJob, PocketIsTheGrownOutlineWithReliefHolesOutsideTheGap) {
  const double c = 0.05;
  const Corners notched = {{0, 0}, {4, 0}, {4, 1.5}, {3, 1.5}, {3, 2.5}, {4, 2.5}, {4, 3}, {0, 3}};
  setUpJob(BRepAlgoAPI_Cut(prism(notched, 0, 2),
                           BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1.5, 1.0, -1), gp::DZ()), 0.4, 4).Shape())
               .Shape(),
           gp::DZ(), gp::DY());
  util::GripnestsParams params;
  params.all_around_clearance = c;
  params.interlock_prevention = false;
  ASSERT_TRUE(run(params));
  expectSoundJaws();

  const Corners grown = {{-c, -c},         {4 + c, -c},      {4 + c, 1.5 + c}, {3 + c, 1.5 + c},
                         {3 + c, 2.5 - c}, {4 + c, 2.5 - c}, {4 + c, 3 + c},   {-c, 3 + c}};
  TopoDS_Shape tool = prism(grown, 0, 2);
  const double kReliefRadius = 0.2, kReliefDepth = 0.05;
  for (const auto& [x, y] : grown) {
    if (y > 0.96 && y < 2.04) continue;
    tool = fuse(tool, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -kReliefDepth), gp::DZ()), kReliefRadius,
                                               2 + kReliefDepth)
                          .Shape());
  }
  EXPECT_NEAR(volumeOf(jaw1Before) - volumeOf(jaw1Shape()), sharedVolume(jaw1Before, tool), 1e-5);
  EXPECT_NEAR(volumeOf(jaw2Before) - volumeOf(jaw2Shape()), sharedVolume(jaw2Before, tool), 1e-5);

  // The walls stand the clearance off the part; the floor is at its bottom.
  EXPECT_FALSE(inside(jaw1Shape(), -0.5 * c, 1.0, 0.5));
  EXPECT_TRUE(inside(jaw1Shape(), -2 * c, 1.0, 0.5));
  EXPECT_FALSE(inside(jaw1Shape(), 2.0, 0.5, 0.01));
  EXPECT_TRUE(inside(jaw1Shape(), 2.0, 0.5, -0.01));
}

TEST_F(GripnestJob, InterlockPreventionLetsBothJawsComeOffAnI) {
  for (const bool prevention : {true, false}) {
    restart();
    setUpJob(prism(kIShape, 0, 1), gp::DZ(), gp::DY());
    util::GripnestsParams params;
    params.interlock_prevention = prevention;
    ASSERT_TRUE(run(params)) << prevention;
    expectSoundJaws();
    EXPECT_EQ(jawsPullAway(), prevention) << prevention;
  }
}

// Known: below the lowest flat edge only the copy of the part shapes the
// pocket. A half-round rib under a block, whose bottom has no edge, leaves
// jaw 1 a groove of the rib's exact shape beside and under it, which hooks
// jaw 1 whether interlock prevention is on or not.
TEST_F(GripnestJob, RoundBelowTheLowestFlatEdgeHooksTheJawEitherWay) {
  for (const bool prevention : {true, false}) {
    restart();
    const TopoDS_Shape rib = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0.6, 0), gp::DX()), 0.5, 4).Shape();
    setUpJob(fuse(BRepPrimAPI_MakeBox(4, 3, 2).Shape(), rib), gp::DZ(), gp::DY());
    util::GripnestsParams params;
    params.interlock_prevention = prevention;
    ASSERT_TRUE(run(params)) << prevention;
    expectSoundJaws();
    EXPECT_FALSE(pullsAwayFreely(jaw1Shape(), partShape, pullOfJaw1(), 5.0)) << prevention;
    EXPECT_TRUE(pullsAwayFreely(jaw2Shape(), partShape, pullOfJaw2(), 5.0)) << prevention;
  }
}

}  // namespace
