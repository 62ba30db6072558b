// Exact extents along given directions.
//
// The shape is moved into the frame of the directions and boxed there with
// BRepBndLib::AddOptimal on the exact geometry (no triangulation, no shape
// tolerances), which is exact on planes, cylinders and the like in any
// orientation; OCCT's own oriented box picks its own axes and the plain
// bounding box is loose on B-splines, so neither fits.
#include "kernel/extents.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

namespace kernel {

std::optional<Extents> extentsAlong(const TopoDS_Shape& shape, const gp_Dir& lengthDirection,
                                    const gp_Dir& widthDirection) {
  if (shape.IsNull() || lengthDirection.IsParallel(widthDirection, Precision::Angular())) return std::nullopt;
  const gp_Dir heightDirection = lengthDirection.Crossed(widthDirection);
  const gp_Ax3 frame(gp::Origin(), heightDirection, lengthDirection);

  gp_Trsf toFrame;
  toFrame.SetTransformation(frame);
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape.Moved(TopLoc_Location(toFrame)), box, /*useTriangulation=*/false,
                         /*useShapeTolerance=*/false);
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
