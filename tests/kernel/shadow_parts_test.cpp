// The shadow of real machined parts (STEP files made outside this project),
// each along the three axes of its bounding box: sound loops, and a covered
// area that agrees with an independent estimate, the part's mesh triangles
// projected and rasterised.
#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/shadow/shadow.h"
#include "kernel/step_io.h"
#include "shadow_checks.h"

namespace kernel {
namespace {

// The shadow's area and the raster estimate agree to this fraction.
constexpr double kAreaAgreement = 0.005;
// Raster cells along each side of the shadow's bounds.
constexpr int kRasterCells = 2048;
// Mesh of the estimate: chordal deflection as a fraction of the part's size,
// and angular deflection (radians); fine enough that chords lose far less
// area than the agreement allows.
constexpr double kMeshDeflectionPerSize = 5e-4;
constexpr double kMeshAngle = 0.05;

const char* const kParts[] = {"nist_ctc_01_asme1_rd.stp", "nist_ftc_10_asme1_rb.stp",
                              "nist_ftc_11_asme1_rb.stp", "occt_screw.step", "trimesh_featuretype.STEP"};

using Triangle = std::array<gp_Pnt, 3>;

// A part: all solids of its file in one compound, and the triangles of a mesh
// of a copy of it (the shadow is computed on an unmeshed shape).
struct Part {
  TopoDS_Shape shape;
  std::vector<Triangle> triangles;
};

std::vector<Triangle> meshTriangles(const TopoDS_Shape& shape) {
  const TopoDS_Shape meshed = BRepBuilderAPI_Copy(shape).Shape();
  Bnd_Box box;
  BRepBndLib::Add(meshed, box);
  BRepMesh_IncrementalMesh mesh(meshed, kMeshDeflectionPerSize * std::sqrt(box.SquareExtent()), false,
                                kMeshAngle, true);
  std::vector<Triangle> triangles;
  for (TopExp_Explorer it(meshed, TopAbs_FACE); it.More(); it.Next()) {
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation =
        BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location);
    if (triangulation.IsNull()) return {};
    for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
      int a = 0, b = 0, c = 0;
      triangulation->Triangle(i).Get(a, b, c);
      Triangle t;
      int k = 0;
      for (int node : {a, b, c}) t[k++] = triangulation->Node(node).Transformed(location.Transformation());
      triangles.push_back(t);
    }
  }
  return triangles;
}

// Each part is read and meshed once for all three axes.
const Part& part(const std::string& file) {
  static std::map<std::string, Part> parts;
  auto found = parts.find(file);
  if (found != parts.end()) return found->second;
  TopoDS_Compound solids;
  BRep_Builder builder;
  builder.MakeCompound(solids);
  if (const auto read = readStep(std::string(GRIPNESTS_TEST_DATA) + "/" + file))
    for (const TopoDS_Shape& solid : *read) builder.Add(solids, solid);
  return parts.emplace(file, Part{solids, meshTriangles(solids)}).first->second;
}

gp_Pnt2d inPlane(const gp_Pnt& p, const gp_Ax3& frame) {
  const gp_Vec v(frame.Location(), p);
  return gp_Pnt2d(v.Dot(gp_Vec(frame.XDirection())), v.Dot(gp_Vec(frame.YDirection())));
}

double cross(const gp_Pnt2d& o, const gp_Pnt2d& a, const gp_Pnt2d& b) {
  return (a.X() - o.X()) * (b.Y() - o.Y()) - (a.Y() - o.Y()) * (b.X() - o.X());
}

// The area covered by the mesh triangles projected onto the plane, counted on
// a raster over their bounds: a cell is covered when its centre lies in some
// triangle.
double rasterisedShadowArea(const std::vector<Triangle>& mesh, const gp_Ax3& frame) {
  std::vector<std::array<gp_Pnt2d, 3>> triangles;
  double uMin = RealLast(), uMax = RealFirst(), vMin = RealLast(), vMax = RealFirst();
  for (const Triangle& triangle : mesh) {
    std::array<gp_Pnt2d, 3> t;
    for (int k = 0; k < 3; ++k) {
      t[k] = inPlane(triangle[k], frame);
      uMin = std::min(uMin, t[k].X());
      uMax = std::max(uMax, t[k].X());
      vMin = std::min(vMin, t[k].Y());
      vMax = std::max(vMax, t[k].Y());
    }
    if (cross(t[0], t[1], t[2]) < 0) std::swap(t[1], t[2]);
    triangles.push_back(t);
  }
  const double du = (uMax - uMin) / kRasterCells, dv = (vMax - vMin) / kRasterCells;
  std::vector<char> covered(static_cast<std::size_t>(kRasterCells) * kRasterCells, 0);
  const auto cellRange = [&](double low, double high, double origin, double size) {
    return std::make_pair(
        std::max(0, static_cast<int>(std::floor((low - origin) / size - 0.5))),
        std::min(kRasterCells - 1, static_cast<int>(std::ceil((high - origin) / size - 0.5))));
  };
  for (const auto& t : triangles) {
    if (cross(t[0], t[1], t[2]) <= 0) continue;  // seen edge-on
    const auto [i0, i1] = cellRange(std::min({t[0].X(), t[1].X(), t[2].X()}),
                                    std::max({t[0].X(), t[1].X(), t[2].X()}), uMin, du);
    const auto [j0, j1] = cellRange(std::min({t[0].Y(), t[1].Y(), t[2].Y()}),
                                    std::max({t[0].Y(), t[1].Y(), t[2].Y()}), vMin, dv);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const gp_Pnt2d centre(uMin + (i + 0.5) * du, vMin + (j + 0.5) * dv);
        if (cross(t[0], t[1], centre) >= 0 && cross(t[1], t[2], centre) >= 0 &&
            cross(t[2], t[0], centre) >= 0)
          covered[static_cast<std::size_t>(j) * kRasterCells + i] = 1;
      }
  }
  return std::count(covered.begin(), covered.end(), 1) * du * dv;
}

using PartAlongAxis = std::tuple<const char*, int>;

class ShadowOfPart : public ::testing::TestWithParam<PartAlongAxis> {};

TEST_P(ShadowOfPart, IsSoundAndCoversTheProjectedMesh) {
  const std::string file = std::get<0>(GetParam());
  const int axis = std::get<1>(GetParam());
  const Part& read = part(file);
  const TopoDS_Shape& shape = read.shape;
  ASSERT_TRUE(TopExp_Explorer(shape, TopAbs_SOLID).More()) << "cannot read " << file;
  ASSERT_FALSE(read.triangles.empty()) << "cannot mesh " << file;
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  gp_XYZ normal(0, 0, 0);
  normal.SetCoord(axis + 1, 1);
  const gp_Pln plane(box.CornerMin().Translated(0.5 * gp_Vec(box.CornerMin(), box.CornerMax())),
                     gp_Dir(normal));

  const auto start = std::chrono::steady_clock::now();
  const std::optional<TopoDS_Compound> shadow = projectShadow(shape, plane);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("shadow_seconds", std::to_string(seconds));
  ASSERT_TRUE(shadow);

  const shadow_checks::ShadowFacts facts = shadow_checks::factsOf(*shadow, plane);
  shadow_checks::expectSound(facts);
  const double estimate = rasterisedShadowArea(read.triangles, plane.Position());
  EXPECT_NEAR(facts.area, estimate, kAreaAgreement * estimate);
  std::printf("%s along %c: %.3f s, %d faces, %d loops, curves %d/%d/%d/%d, area %.6g vs %.6g\n",
              file.c_str(), "xyz"[axis], seconds, facts.faces, facts.loops, facts.curves.lines,
              facts.curves.circles, facts.curves.ellipses, facts.curves.bsplines, facts.area, estimate);
}

std::string partAlongAxisName(const ::testing::TestParamInfo<PartAlongAxis>& tested) {
  std::string name = std::get<0>(tested.param);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name + "_along_" + "xyz"[std::get<1>(tested.param)];
}

INSTANTIATE_TEST_SUITE_P(Kernel, ShadowOfPart,
                         ::testing::Combine(::testing::ValuesIn(kParts), ::testing::Values(0, 1, 2)),
                         partAlongAxisName);

// A large part in the directions where its shadow was once refused (a
// circle's arc of no length in the file; a split that failed in the plane's
// own axes), and one more. (nist_ctc_02 along z, refused while area
// integration was too loose to tell a gap in the regions from rounding, is
// checked by a whole pocket in the host's tests.)
INSTANTIATE_TEST_SUITE_P(KernelLargeParts, ShadowOfPart,
                         ::testing::Values(PartAlongAxis{"nist_ctc_05_asme1_rd.stp", 0},
                                           PartAlongAxis{"nist_ctc_05_asme1_rd.stp", 1},
                                           PartAlongAxis{"nist_ctc_05_asme1_rd.stp", 2}),
                         partAlongAxisName);

}  // namespace
}  // namespace kernel
