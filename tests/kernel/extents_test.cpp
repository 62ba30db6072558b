// Extents along turned directions. Tori and spheres are boxed in closed
// form, to the last digit of their surface points, where OCCT's optimal box
// minimises numerically and can fall short (the spindle torus of a screw's
// domed head); the other faces keep OCCT's optimal box, skipped when they
// cannot widen it and boxed in parallel otherwise.
#include "kernel/extents.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Bnd_Box.hxx>
#include <TopLoc_Location.hxx>
#include <cmath>
#include <gp_Ax3.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Trsf.hxx>
#include <string>

#include "kernel/step_io.h"

namespace kernel {
namespace {

// OCCT's optimal box of a curved face may lie this much (cm) off the face on
// each side: its minimisation works to Precision::Confusion().
constexpr double kOptimalBoxPrecision = 2e-7;
// A 400 x 400 grid of surface points misses a patch's extreme by less than
// this (cm) on these sizes.
constexpr double kSamplingError = 1e-4;
constexpr int kSamples = 400;

const gp_Dir kTurnedLength(1, 2, 0.5), kTurnedWidth(-2, 1, 0);

gp_Trsf toFrameOf(const Extents& extents) {
  gp_Trsf toFrame;
  toFrame.SetTransformation(gp_Ax3(gp::Origin(), extents.heightDirection, extents.lengthDirection));
  return toFrame;
}

// The box, in the extents' frame, of a grid of points of the face's
// parameter rectangle.
Bnd_Box sampledBox(const TopoDS_Face& face, const gp_Trsf& toFrame) {
  const BRepAdaptor_Surface surface(face);
  Bnd_Box box;
  for (int i = 0; i <= kSamples; ++i) {
    for (int j = 0; j <= kSamples; ++j) {
      const double u =
          surface.FirstUParameter() + (surface.LastUParameter() - surface.FirstUParameter()) * i / kSamples;
      const double v =
          surface.FirstVParameter() + (surface.LastVParameter() - surface.FirstVParameter()) * j / kSamples;
      box.Add(surface.Value(u, v).Transformed(toFrame));
    }
  }
  return box;
}

TEST(Extents, TorusAndSpherePatchesAreBoxedToTheirSurfacePoints) {
  const gp_Ax3 tilted(gp_Pnt(1, -2, 3), gp_Dir(0.3, -0.4, 1), gp_Dir(1, 0, -0.3));
  const struct {
    const char* what;
    TopoDS_Face face;
  } cases[] = {
      {"ring torus, whole", BRepBuilderAPI_MakeFace(gp_Torus(tilted, 3, 1), 0, 2 * M_PI, 0, 2 * M_PI).Face()},
      {"ring torus, fillet quarter",
       BRepBuilderAPI_MakeFace(gp_Torus(tilted, 3, 1), 0.3, 1.9, 4.0, 5.5).Face()},
      {"spindle torus, domed cap",
       BRepBuilderAPI_MakeFace(gp_Torus(tilted, 0.8, 5.5), 0, 1.45, 4.37, 4.54).Face()},
      {"sphere, band", BRepBuilderAPI_MakeFace(gp_Sphere(tilted, 2), 1.0, 4.0, -0.5, 1.2).Face()},
      {"sphere, cap past the pole",
       BRepBuilderAPI_MakeFace(gp_Sphere(tilted, 2), 0, 2 * M_PI, 0.2, M_PI / 2).Face()},
  };
  for (const auto& c : cases) {
    std::optional<Extents> extents = extentsAlong(c.face, kTurnedLength, kTurnedWidth);
    ASSERT_TRUE(extents) << c.what;
    double x0, y0, z0, x1, y1, z1;
    sampledBox(c.face, toFrameOf(*extents)).Get(x0, y0, z0, x1, y1, z1);
    const double sampled[3] = {x1 - x0, y1 - y0, z1 - z0};
    const double boxed[3] = {extents->length, extents->width, extents->height};
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(boxed[axis], sampled[axis] - 1e-12) << c.what << ", axis " << axis;
      EXPECT_LT(boxed[axis], sampled[axis] + kSamplingError) << c.what << ", axis " << axis;
    }
  }
}

TEST(Extents, RealPartsAlongTurnedDirectionsReachAtLeastOCCTsOptimalBox) {
  const gp_Dir directions[][2] = {{gp::DX(), gp::DY()}, {kTurnedLength, kTurnedWidth}};
  for (const char* name : {"nist_ctc_01_asme1_rd.stp", "nist_ftc_10_asme1_rb.stp", "nist_ftc_11_asme1_rb.stp",
                           "occt_screw.step", "trimesh_featuretype.STEP"}) {
    std::optional<std::vector<TopoDS_Shape>> shapes = readStep(std::string(GRIPNESTS_TEST_DATA) + "/" + name);
    ASSERT_TRUE(shapes && !shapes->empty()) << name;
    for (const auto& [length, width] : directions) {
      std::optional<Extents> extents = extentsAlong(shapes->front(), length, width);
      ASSERT_TRUE(extents) << name;
      const gp_Trsf toFrame = toFrameOf(*extents);
      Bnd_Box reference;
      BRepBndLib::AddOptimal(shapes->front().Moved(TopLoc_Location(toFrame)), reference, false, false);
      double x0, y0, z0, x1, y1, z1;
      reference.Get(x0, y0, z0, x1, y1, z1);
      const gp_Pnt centre = extents->center.Transformed(toFrame);
      const double low[3] = {centre.X() - extents->length / 2, centre.Y() - extents->width / 2,
                             centre.Z() - extents->height / 2};
      const double high[3] = {centre.X() + extents->length / 2, centre.Y() + extents->width / 2,
                              centre.Z() + extents->height / 2};
      const double referenceLow[3] = {x0, y0, z0}, referenceHigh[3] = {x1, y1, z1};
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(low[axis], referenceLow[axis] + kOptimalBoxPrecision) << name << ", axis " << axis;
        EXPECT_GE(high[axis], referenceHigh[axis] - kOptimalBoxPrecision) << name << ", axis " << axis;
      }
    }
  }
}

}  // namespace
}  // namespace kernel
