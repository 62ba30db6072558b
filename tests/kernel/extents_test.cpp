// Extents of real parts along turned directions: the box that skips the
// curved faces that cannot widen it and boxes the rest in parallel is the
// box of every face boxed exactly.
#include "kernel/extents.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <string>

#include "kernel/step_io.h"

namespace kernel {
namespace {

// Centres agree to the host's point equality (cm).
constexpr double kSamePoint = 1e-9;

TEST(Extents, RealPartsAlongTurnedDirectionsMatchTheFullExactBox) {
  const gp_Dir directions[][2] = {{gp::DX(), gp::DY()}, {gp_Dir(1, 2, 0.5), gp_Dir(-2, 1, 0)}};
  for (const char* name : {"nist_ctc_01_asme1_rd.stp", "nist_ftc_10_asme1_rb.stp", "nist_ftc_11_asme1_rb.stp",
                           "occt_screw.step", "trimesh_featuretype.STEP"}) {
    std::optional<std::vector<TopoDS_Shape>> shapes = readStep(std::string(GRIPNESTS_TEST_DATA) + "/" + name);
    ASSERT_TRUE(shapes && !shapes->empty()) << name;
    for (const auto& [length, width] : directions) {
      std::optional<Extents> extents = extentsAlong(shapes->front(), length, width);
      ASSERT_TRUE(extents) << name;
      // The reference: the whole shape boxed exactly in the same frame.
      gp_Trsf toFrame;
      toFrame.SetTransformation(gp_Ax3(gp::Origin(), extents->heightDirection, extents->lengthDirection));
      Bnd_Box reference;
      BRepBndLib::AddOptimal(shapes->front().Moved(TopLoc_Location(toFrame)), reference, false, false);
      double x0, y0, z0, x1, y1, z1;
      reference.Get(x0, y0, z0, x1, y1, z1);
      EXPECT_DOUBLE_EQ(extents->length, x1 - x0) << name;
      EXPECT_DOUBLE_EQ(extents->width, y1 - y0) << name;
      EXPECT_DOUBLE_EQ(extents->height, z1 - z0) << name;
      const gp_Pnt centre =
          gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2).Transformed(toFrame.Inverted());
      EXPECT_LT(centre.Distance(extents->center), kSamePoint) << name;
    }
  }
}

}  // namespace
}  // namespace kernel
