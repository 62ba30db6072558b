// Exact extents along given directions.
//
// The shape is moved into the frame of the directions and boxed there face
// by face on the exact geometry (no triangulation, no shape tolerances):
// tori and spheres in closed form here, the other faces with
// BRepBndLib::AddOptimal, which is exact on planes, cylinders and cones in
// any orientation. OCCT's own oriented box picks its own axes and the plain
// bounding box is loose on B-splines, so neither fits.
#include "kernel/extents.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <vector>

namespace kernel {
namespace {

// Faces that AddOptimal itself boxes in closed form. The others (tori,
// spheres, B-splines and the like) it boxes by numerical minimisation, tens
// of milliseconds each, and at times short of the face (a spindle torus by
// up to 0.3 mm); a filleted part has dozens of them.
bool optimalBoxInClosedForm(GeomAbs_SurfaceType type) {
  return type == GeomAbs_Plane || type == GeomAbs_Cylinder || type == GeomAbs_Cone;
}

// Parameters closer than this (radians) to a side of the face's parameter
// range count as inside it.
constexpr double kParameterSlack = 1e-12;
// A direction whose part across the surface's axis is shorter than this is
// along the axis.
constexpr double kAlongAxis = 1e-12;

// The angle, moved by whole turns into [low, low + 2 pi), when it lies in
// [low, high].
bool angleIn(double angle, double low, double high, double& moved) {
  moved = low + std::remainder(angle - low - M_PI, 2 * M_PI) + M_PI;
  return moved <= high + kParameterSlack;
}

// The exact box of a torus or sphere face over its parameter rectangle, as
// AddOptimal measures curved faces, in closed form. Along a unit axis e the
// point at (u, v) lies at
//   e.O + (R + r cos v) rho cos(u - phi) + r c sin v
// (R = 0 for a sphere), where rho and phi give e's part along the surface's
// x and y directions in polar form and c its part along the surface's axis.
// Its extremes lie where u is a side of the range or phi or phi + pi, and,
// for each such u, where v is a side of its range or where the meridian's
// height turns: v = atan2(c, rho cos(u - phi)) or that plus pi. The box of
// those points along the three axes is the patch's box.
void addPatchOfRevolution(const BRepAdaptor_Surface& surface, const gp_Ax3& position, Bnd_Box& box) {
  const double u0 = surface.FirstUParameter(), u1 = surface.LastUParameter();
  const double v0 = surface.FirstVParameter(), v1 = surface.LastVParameter();
  for (const gp_Dir& e : {gp::DX(), gp::DY(), gp::DZ()}) {
    const double a = e.Dot(position.XDirection()), b = e.Dot(position.YDirection());
    const double c = e.Dot(position.Direction());
    const double rho = std::hypot(a, b), phi = std::atan2(b, a);
    std::vector<double> us = {u0, u1};
    double moved = 0.0;
    if (rho > kAlongAxis)
      for (double u : {phi, phi + M_PI})
        if (angleIn(u, u0, u1, moved)) us.push_back(moved);
    for (double u : us) {
      std::vector<double> vs = {v0, v1};
      const double turn = std::atan2(c, rho * std::cos(u - phi));
      for (double v : {turn, turn + M_PI})
        if (angleIn(v, v0, v1, moved)) vs.push_back(moved);
      for (double v : vs) box.Add(surface.Value(u, std::min(std::max(v, v0), v1)));
    }
  }
}

// The exact box of a face boxed in closed form; false for the others.
bool addInClosedForm(const TopoDS_Face& face, Bnd_Box& box) {
  const BRepAdaptor_Surface surface(face);
  switch (surface.GetType()) {
    case GeomAbs_Torus:
      addPatchOfRevolution(surface, surface.Torus().Position(), box);
      return true;
    case GeomAbs_Sphere:
      addPatchOfRevolution(surface, surface.Sphere().Position(), box);
      return true;
    default:
      if (!optimalBoxInClosedForm(surface.GetType())) return false;
      BRepBndLib::AddOptimal(face, box, /*useTriangulation=*/false, /*useShapeTolerance=*/false);
      return true;
  }
}

bool contains(const Bnd_Box& outer, const Bnd_Box& inner) {
  double ox0, oy0, oz0, ox1, oy1, oz1, ix0, iy0, iz0, ix1, iy1, iz1;
  outer.Get(ox0, oy0, oz0, ox1, oy1, oz1);
  inner.Get(ix0, iy0, iz0, ix1, iy1, iz1);
  return ox0 <= ix0 && oy0 <= iy0 && oz0 <= iz0 && ix1 <= ox1 && iy1 <= oy1 && iz1 <= oz1;
}

void addExact(const TopoDS_Shape& shape, Bnd_Box& box) {
  BRepBndLib::AddOptimal(shape, box, /*useTriangulation=*/false, /*useShapeTolerance=*/false);
}

// The exact box of the shape, the union of its faces' exact boxes (and of
// edges and vertices that bound no face). The faces boxed in closed form go
// first; a costly face whose loose box lies inside their union cannot widen
// it and is skipped, and the rest are boxed spread over the cores.
Bnd_Box optimalBox(const TopoDS_Shape& shape) {
  Bnd_Box box;
  std::vector<TopoDS_Face> costly;
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    if (!addInClosedForm(face, box)) costly.push_back(face);
  }
  for (TopExp_Explorer edge(shape, TopAbs_EDGE, TopAbs_FACE); edge.More(); edge.Next())
    addExact(edge.Current(), box);
  for (TopExp_Explorer vertex(shape, TopAbs_VERTEX, TopAbs_EDGE); vertex.More(); vertex.Next())
    addExact(vertex.Current(), box);

  std::vector<TopoDS_Face> widening;
  for (const TopoDS_Face& face : costly) {
    Bnd_Box loose;
    BRepBndLib::Add(face, loose, /*useTriangulation=*/false);
    if (box.IsVoid() || !contains(box, loose)) widening.push_back(face);
  }
  std::vector<Bnd_Box> faceBoxes(widening.size());
  OSD_Parallel::For(0, static_cast<int>(widening.size()), [&](int i) {
    addExact(widening[static_cast<size_t>(i)], faceBoxes[static_cast<size_t>(i)]);
  });
  for (const Bnd_Box& faceBox : faceBoxes) box.Add(faceBox);
  return box;
}

}  // namespace

std::optional<Extents> extentsAlong(const TopoDS_Shape& shape, const gp_Dir& lengthDirection,
                                    const gp_Dir& widthDirection) {
  if (shape.IsNull() || lengthDirection.IsParallel(widthDirection, Precision::Angular())) return std::nullopt;
  const gp_Dir heightDirection = lengthDirection.Crossed(widthDirection);
  const gp_Ax3 frame(gp::Origin(), heightDirection, lengthDirection);

  gp_Trsf toFrame;
  toFrame.SetTransformation(frame);
  const Bnd_Box box = optimalBox(shape.Moved(TopLoc_Location(toFrame)));
  if (box.IsVoid()) return std::nullopt;
  double xmin, ymin, zmin, xmax, ymax, zmax;
  box.Get(xmin, ymin, zmin, xmax, ymax, zmax);

  const gp_Pnt centerInFrame((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2);
  Extents extents;
  extents.center = centerInFrame.Transformed(toFrame.Inverted());
  extents.lengthDirection = frame.XDirection();
  extents.widthDirection = frame.YDirection();
  extents.heightDirection = frame.Direction();
  extents.length = xmax - xmin;
  extents.width = ymax - ymin;
  extents.height = zmax - zmin;
  return extents;
}

}  // namespace kernel
