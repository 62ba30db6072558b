// Checking and healing imported solids.
//
// The order matters: the finiteness checks come first because BRepCheck,
// ShapeFix and the volume integration may loop or overflow on infinite or
// NaN geometry.
#include "kernel/solid_soundness.h"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeFix_Shape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>

namespace kernel {
namespace {

// The largest coordinate or tolerance of a part, in mm: a kilometre, far
// beyond any part held in a vise, far below where doubles lose millimetres.
constexpr double kLargestCoordinate = 1e6;
// The least volume of a solid, in mm3: a cube of a micrometre's side.
constexpr double kLeastVolume = 1e-9;

bool isSensible(double value) { return std::isfinite(value) && std::abs(value) <= kLargestCoordinate; }

bool isSensible(const gp_Pnt& point) {
  return isSensible(point.X()) && isSensible(point.Y()) && isSensible(point.Z());
}

// Why the solid's vertices, tolerances or extent are not finite and
// sensible; empty when they are.
std::string extentFault(const TopoDS_Shape& solid) {
  for (TopExp_Explorer it(solid, TopAbs_VERTEX); it.More(); it.Next()) {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(it.Current());
    if (!isSensible(BRep_Tool::Pnt(vertex)) || !isSensible(BRep_Tool::Tolerance(vertex)))
      return "a vertex lies at an infinite or absurd position";
  }
  for (TopExp_Explorer it(solid, TopAbs_EDGE); it.More(); it.Next())
    if (!isSensible(BRep_Tool::Tolerance(TopoDS::Edge(it.Current()))))
      return "an edge has an absurd tolerance";
  for (TopExp_Explorer it(solid, TopAbs_FACE); it.More(); it.Next())
    if (!isSensible(BRep_Tool::Tolerance(TopoDS::Face(it.Current()))))
      return "a face has an absurd tolerance";
  Bnd_Box box;
  BRepBndLib::Add(solid, box, /*useTriangulation=*/false);
  if (box.IsVoid() || box.IsOpen() || !isSensible(box.CornerMin()) || !isSensible(box.CornerMax()))
    return "its extent is infinite or absurd";
  return {};
}

// The solid, healed by ShapeFix when BRepCheck finds it invalid; null when
// even the healed shape is not one valid solid.
TopoDS_Shape validSolid(const TopoDS_Shape& solid) {
  if (BRepCheck_Analyzer(solid).IsValid()) return solid;
  ShapeFix_Shape fix(solid);
  fix.Perform();
  const TopoDS_Shape healed = fix.Shape();
  if (healed.IsNull() || healed.ShapeType() != TopAbs_SOLID || !BRepCheck_Analyzer(healed).IsValid())
    return TopoDS_Shape();
  return healed;
}

}  // namespace

SolidVerdict checkSolid(const TopoDS_Shape& solid) {
  if (std::string fault = extentFault(solid); !fault.empty())
    return {TopoDS_Shape(), "a solid is unsound: " + fault};
  const TopoDS_Shape valid = validSolid(solid);
  if (valid.IsNull()) return {TopoDS_Shape(), "a solid is not valid, and healing does not mend it"};
  if (std::string fault = extentFault(valid); !fault.empty())
    return {TopoDS_Shape(), "a solid is unsound after healing: " + fault};
  GProp_GProps properties;
  BRepGProp::VolumeProperties(valid, properties);
  const double volume = properties.Mass();
  if (!std::isfinite(volume) || volume < kLeastVolume)
    return {TopoDS_Shape(), "a solid encloses no positive volume (" + std::to_string(volume) + " mm3)"};
  return {valid, {}};
}

}  // namespace kernel
