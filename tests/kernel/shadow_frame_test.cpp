// Nothing about a shadow depends on the frame it is computed in: moving the
// part and its plane rigidly, or turning the plane's in-plane axes, must give
// the same covered area and the same loops. Checked on the parts of the test
// data along each axis of their file, for a table of motions and turns that
// includes ones aligned with no axis.
#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "kernel/shadow/shadow.h"
#include "kernel/step_io.h"
#include "kernel/surface_properties.h"
#include "shadow_checks.h"

namespace kernel {
namespace {

// The shadow's area may change by this fraction between frames.
constexpr double kSameArea = 1e-7;

// The shadow's area by integration along its edges (OCCT's surface
// integration is good to a few parts in a million only on faces bounded by
// long B-splines, and its error changes with the frame).
double boundaryArea(const TopoDS_Shape& shadow) {
  double area = 0;
  for (TopExp_Explorer it(shadow, TopAbs_FACE); it.More(); it.Next())
    area += planarFaceArea(TopoDS::Face(it.Current()));
  return area;
}

const char* const kParts[] = {"nist_ctc_01_asme1_rd.stp", "nist_ctc_05_asme1_rd.stp",
                              "nist_ftc_10_asme1_rb.stp", "nist_ftc_11_asme1_rb.stp",
                              "occt_screw.step",          "trimesh_featuretype.STEP"};

// A rigid motion of part and plane together, then a turn of the plane's x
// axis about its normal.
struct Frame {
  const char* name;
  gp_Ax1 axis;  // of the motion's rotation
  double angle;
  gp_Vec shift;
  double turn;  // of the in-plane axes (radians)
};

const Frame kFrames[] = {
    {"in-plane axes a quarter turn", gp::OZ(), 0, gp_Vec(), M_PI / 2},
    {"in-plane axes turned by 0.7", gp::OZ(), 0, gp_Vec(), 0.7},
    {"turned about an oblique axis and moved, axes turned", gp_Ax1(gp_Pnt(-4, 0, 2), gp_Dir(-2, 1, 3)), 2.3,
     gp_Vec(0.5, 0.25, -8), 1.1},
};

TopoDS_Shape partOf(const std::string& file) {
  TopoDS_Compound solids;
  BRep_Builder builder;
  builder.MakeCompound(solids);
  if (const auto read = readStep(std::string(GRIPNESTS_TEST_DATA) + "/" + file))
    for (const TopoDS_Shape& solid : *read) builder.Add(solids, solid);
  return solids;
}

using PartAlongAxis = std::tuple<const char*, int>;

class ShadowFrame : public ::testing::TestWithParam<PartAlongAxis> {};

TEST_P(ShadowFrame, AreaAndLoopsDoNotDependOnIt) {
  const TopoDS_Shape part = partOf(std::get<0>(GetParam()));
  Bnd_Box box;
  BRepBndLib::Add(part, box);
  ASSERT_FALSE(box.IsVoid());
  gp_XYZ normal(0, 0, 0);
  normal.SetCoord(std::get<1>(GetParam()) + 1, 1);
  const gp_Pln plane(box.CornerMin(), gp_Dir(normal));
  const std::optional<TopoDS_Compound> reference = projectShadow(part, plane);
  ASSERT_TRUE(reference);
  const shadow_checks::ShadowFacts expected = shadow_checks::factsOf(*reference, plane);
  const double expectedArea = boundaryArea(*reference);

  for (const Frame& frame : kFrames) {
    SCOPED_TRACE(frame.name);
    gp_Trsf rotation, translation;
    rotation.SetRotation(frame.axis, frame.angle);
    translation.SetTranslation(frame.shift);
    const gp_Trsf motion = translation * rotation;
    const TopoDS_Shape moved = BRepBuilderAPI_Transform(part, motion, Standard_True).Shape();
    gp_Ax3 axes = plane.Position().Transformed(motion);
    axes.Rotate(axes.Axis(), frame.turn);
    const gp_Pln movedPlane(axes);
    const std::optional<TopoDS_Compound> shadow = projectShadow(moved, movedPlane);
    ASSERT_TRUE(shadow);
    const shadow_checks::ShadowFacts facts = shadow_checks::factsOf(*shadow, movedPlane);
    EXPECT_NEAR(boundaryArea(*shadow), expectedArea, kSameArea * expectedArea);
    EXPECT_EQ(facts.loops, expected.loops);
    EXPECT_EQ(facts.faces, expected.faces);
    EXPECT_EQ(facts.curves, expected.curves);
  }
}

INSTANTIATE_TEST_SUITE_P(Kernel, ShadowFrame,
                         ::testing::Combine(::testing::ValuesIn(kParts), ::testing::Values(0, 1, 2)),
                         [](const ::testing::TestParamInfo<PartAlongAxis>& tested) {
                           std::string name = std::get<0>(tested.param);
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name + "_along_" + "xyz"[std::get<1>(tested.param)];
                         });

}  // namespace
}  // namespace kernel
