// Exact extents along given directions.
//
// The shape is moved into the frame of the directions and boxed there with
// BRepBndLib::AddOptimal on the exact geometry (no triangulation, no shape
// tolerances), which is exact on planes, cylinders and the like in any
// orientation; OCCT's own oriented box picks its own axes and the plain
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
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <vector>

namespace kernel {
namespace {

// Faces that AddOptimal boxes in closed form; the others (tori, B-splines
// and the like) it boxes by numerical minimisation, tens of milliseconds
// each, and a filleted part has dozens.
bool boxedInClosedForm(const TopoDS_Face& face) {
  switch (BRepAdaptor_Surface(face, /*restriction=*/false).GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
      return true;
    default:
      return false;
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
    if (boxedInClosedForm(face))
      addExact(face, box);
    else
      costly.push_back(face);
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
