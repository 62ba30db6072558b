// Times the kernel's steps of a gripnest job on real parts: for each part (the
// STEP files of tests/data and of the shared parts folder and a plate of about
// a thousand faces made in code, or the files given on the command line) along +X, +Y and +Z, the shadow on a
// plane below the part, the offset of its outline, the extrusion of the offset regions through the part and
// the cut of that extrusion from a jaw block. Prints one line per run with the seconds of each phase, and
// beside the checked cut the time of one plain OCCT cut of the same solids. With ADSK_KERNEL_DEBUG=1 the
// kernel also notes the shadow's own steps (edge images, split, coverage).
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/region_offset.h"
#include "kernel/regions.h"
#include "kernel/shadow/shadow.h"
#include "kernel/solids.h"
#include "kernel/step_io.h"

namespace {

// The offset of the shadow's outline (cm), the clearance of a pocket.
constexpr double kClearance = 0.05;
// How far (cm) the jaw block and the extrusion reach past the part.
constexpr double kMargin = 1.0;

double secondsOf(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> defaultParts() {
  std::vector<std::string> files;
  for (const char* folder : {GRIPNESTS_TEST_DATA, GRIPNESTS_SHARED_PARTS}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".stp" || extension == ".step" || extension == ".STEP") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    return std::filesystem::path(a).filename() < std::filesystem::path(b).filename() ||
           (std::filesystem::path(a).filename() == std::filesystem::path(b).filename() && a < b);
  });
  // A part in both folders is timed once.
  files.erase(std::unique(files.begin(), files.end(),
                          [](const std::string& a, const std::string& b) {
                            return std::filesystem::path(a).filename() == std::filesystem::path(b).filename();
                          }),
              files.end());
  return files;
}

std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Edge> edges;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    edges.push_back(TopoDS::Edge(it.Current()));
  return edges;
}

void benchAxis(const std::string& name, const TopoDS_Shape& part, int axis) {
  Bnd_Box box;
  BRepBndLib::Add(part, box);
  gp_XYZ normal(0, 0, 0);
  normal.SetCoord(axis + 1, 1);
  const gp_Pnt low = box.CornerMin().Translated(-kMargin * gp_Vec(normal));
  const gp_Pln plane(low, gp_Dir(normal));
  const double height = (box.CornerMax().XYZ() - box.CornerMin().XYZ()).Coord(axis + 1) + 2 * kMargin;

  std::optional<TopoDS_Compound> shadow;
  std::vector<TopoDS_Edge> offset;
  std::vector<TopoDS_Solid> prisms;
  std::optional<TopoDS_Shape> cut;
  const double project = secondsOf([&] { shadow = kernel::projectShadow(part, plane); });
  double grow = 0, extrude = 0, cutting = 0, plainCut = 0;
  if (shadow) {
    const gp_Pnt outside = box.CornerMax().Translated(gp_Vec(kMargin * 10, kMargin * 10, kMargin * 10));
    grow = secondsOf([&] { offset = kernel::offsetRegion(edgesOf(*shadow), plane, outside, kClearance); });
  }
  if (!offset.empty()) {
    extrude = secondsOf([&] {
      const std::vector<TopoDS_Face> regions = kernel::boundedRegions(offset, plane);
      prisms = kernel::extrudeRegions(regions, plane.Axis().Direction(), height, 0);
    });
  }
  if (!prisms.empty()) {
    const gp_Pnt corner = box.CornerMin().Translated(gp_Vec(-kMargin, -kMargin, -kMargin));
    const gp_Pnt far = box.CornerMax().Translated(gp_Vec(kMargin, kMargin, kMargin));
    const TopoDS_Shape block = BRepPrimAPI_MakeBox(corner, far).Shape();
    plainCut = secondsOf([&] {
      BRepAlgoAPI_Cut occt;
      TopTools_ListOfShape objects, tools;
      objects.Append(block);
      for (const TopoDS_Solid& prism : prisms) tools.Append(prism);
      occt.SetArguments(objects);
      occt.SetTools(tools);
      occt.Build();
    });
    cutting = secondsOf(
        [&] { cut = kernel::cutSolids(block, std::vector<TopoDS_Shape>(prisms.begin(), prisms.end())); });
  }
  std::printf(
      "%-28s +%c  project %7.3f%s  offset %7.3f%s  extrude %7.3f%s  cut %7.3f%s (plain OCCT cut %.3f)\n",
      name.c_str(), "XYZ"[axis], project, shadow ? "  " : " !", grow, !offset.empty() ? "  " : " !", extrude,
      !prisms.empty() ? "  " : " !", cutting, cut ? "  " : " !", plainCut);
  std::fflush(stdout);
}

}  // namespace

// A plate of about a thousand faces made in code: a grid of counterbored
// holes whose rims are filleted (cylinders, tori, planes, all along z).
TopoDS_Shape perforatedPlate() {
  const double width = 40, depth = 40, thickness = 2, pitch = 2.2;
  const int holes = 17;
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), width, depth, thickness).Shape();
  TopTools_ListOfShape objects, tools;
  objects.Append(plate);
  for (int i = 0; i < holes; ++i)
    for (int j = 0; j < holes; ++j) {
      const gp_Pnt centre(2.4 + i * pitch, 2.4 + j * pitch, -1);
      tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(centre, gp::DZ()), 0.4, thickness + 2).Shape());
      tools.Append(
          BRepPrimAPI_MakeCylinder(gp_Ax2(centre.Translated(gp_Vec(0, 0, thickness)), gp::DZ()), 0.7, 2)
              .Shape());
    }
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(objects);
  cut.SetTools(tools);
  cut.SetRunParallel(Standard_True);
  cut.Build();
  BRepFilletAPI_MakeFillet fillet(cut.Shape());
  for (TopExp_Explorer it(cut.Shape(), TopAbs_EDGE); it.More(); it.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    if (curve.GetType() == GeomAbs_Circle && std::abs(curve.Circle().Radius() - 0.7) < 1e-9 &&
        std::abs(curve.Circle().Location().Z() - thickness) < 1e-9)
      fillet.Add(0.1, TopoDS::Edge(it.Current()));
  }
  fillet.Build();
  return fillet.IsDone() ? fillet.Shape() : cut.Shape();
}

void benchPart(const std::string& name, const TopoDS_Shape& part, double reading) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(part, TopAbs_FACE, faces);
  std::printf("%-28s %d faces, read %.3f s\n", name.c_str(), faces.Extent(), reading);
  for (int axis = 0; axis < 3; ++axis) benchAxis(name, part, axis);
}

int main(int argc, char** argv) {
  std::vector<std::string> files(argv + 1, argv + argc);
  const bool all = files.empty();
  if (all) files = defaultParts();
  std::printf("seconds per phase; ! marks a refusal (later phases then not run)\n");
  if (all) {
    TopoDS_Shape plate;
    const double making = secondsOf([&] { plate = perforatedPlate(); });
    benchPart("perforated plate (made)", plate, making);
  }
  for (const std::string& file : files) {
    std::optional<std::vector<TopoDS_Shape>> solids;
    const double reading = secondsOf([&] { solids = kernel::readStep(file); });
    const std::string name = std::filesystem::path(file).filename().string();
    if (!solids) {
      std::printf("%-28s cannot be read\n", name.c_str());
      continue;
    }
    TopoDS_Compound part;
    BRep_Builder builder;
    builder.MakeCompound(part);
    for (const TopoDS_Shape& solid : *solids) builder.Add(part, solid);
    benchPart(name, part, reading);
  }
  return 0;
}
