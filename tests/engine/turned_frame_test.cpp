// The same job in turned frames: with the spindle face along -z, along +x
// and along a direction off every axis, the sketches' own axes differ from
// the jaw frame, so every step that takes points between the two shows.
// The part turned with its faces must come out with jaws turned the same:
// the same material taken from each, still coming off the part.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "job_fixture.h"

namespace {

using adsk::core::Ptr;
using adsk::fusion::BRepBody;
using test_support::pullsAwayFreely;
using test_support::volumeOf;

// An I seen from the spindle (+z), its stem along the opening direction
// (+y): both jaws would hook behind its bars without interlock prevention.
TopoDS_Shape iShape() {
  const std::vector<std::pair<double, double>> corners = {{-1, -2},   {1, -2},     {1, -1.5},    {0.2, -1.5},
                                                          {0.2, 1.5}, {1, 1.5},    {1, 2},       {-1, 2},
                                                          {-1, 1.5},  {-0.2, 1.5}, {-0.2, -1.5}, {-1, -1.5}};
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto& [x, y] : corners) polygon.Add(gp_Pnt(x, y, 0));
  polygon.Close();
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(polygon.Wire()).Face(), gp_Vec(0, 0, 1)).Shape();
}

class TurnedFrame : public test_support::JobTest {
 public:
  // Runs the job on the I turned by `turn`, its spindle and opening faces
  // turned with it, in jaws of the stock proposed for the upright I (a
  // turned part's proposal may differ by a rounding step); gives the
  // volumes the two jaws lost.
  std::pair<double, double> lostVolumes(const gp_Trsf& turn) {
    restart();
    const TopoDS_Shape turned = BRepBuilderAPI_Transform(iShape(), turn, true).Shape();
    Ptr<BRepBody> body = adsk::testing::addBody(turned);
    const gp_Dir spindle = gp::DZ().Transformed(turn), opening = gp::DY().Transformed(turn);
    setUpPart(body, faceFacing(body, spindle.X(), spindle.Y(), spindle.Z()),
              faceFacing(body, opening.X(), opening.Y(), opening.Z()));
    if (!stock) {
      stock = std::make_unique<util::JawsParams>();
      EXPECT_TRUE(util::compute_jaws_params(part, *orientation, util::GripnestsParams(), *stock));
    }
    createJaws(*stock);
    util::GripnestsParams params;
    params.all_around_clearance = 0.03;
    EXPECT_TRUE(run(params));
    for (const TopoDS_Shape& jaw : {jaw1Shape(), jaw2Shape()}) {
      EXPECT_TRUE(test_support::isValidSolid(jaw));
      EXPECT_LT(test_support::sharedVolume(jaw, partShape), test_support::kNoVolume);
    }
    EXPECT_TRUE(pullsAwayFreely(jaw1Shape(), partShape, pullOfJaw1(), 5.0));
    EXPECT_TRUE(pullsAwayFreely(jaw2Shape(), partShape, pullOfJaw2(), 5.0));
    return {volumeOf(jaw1Before) - volumeOf(jaw1Shape()), volumeOf(jaw2Before) - volumeOf(jaw2Shape())};
  }

  std::unique_ptr<util::JawsParams> stock;
};

TEST_F(TurnedFrame, JobGivesTheSameJawsInAnyFrame) {
  const std::pair<double, double> upright = lostVolumes(gp_Trsf());
  EXPECT_GT(upright.first, 1.0);
  EXPECT_GT(upright.second, 1.0);

  gp_Trsf down, sideways, askew;
  down.SetRotation(gp::OX(), M_PI);                                           // spindle -z, opening -y
  sideways.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(1, 1, 1)), 2 * M_PI / 3);  // spindle +x, opening +z
  askew.SetRotation(gp_Ax1(gp_Pnt(3, -1, 2), gp_Dir(1, 2, 3)), 0.7);          // off every axis
  const struct {
    const char* what;
    gp_Trsf turn;
  } cases[] = {{"spindle along -z", down}, {"spindle along +x", sideways}, {"spindle askew", askew}};
  for (const auto& c : cases) {
    const std::pair<double, double> turned = lostVolumes(c.turn);
    EXPECT_NEAR(turned.first, upright.first, 1e-5) << c.what;
    EXPECT_NEAR(turned.second, upright.second, 1e-5) << c.what;
  }
}

}  // namespace
