// Extrusions and booleans with OCCT's prism and Boolean Operations.
//
// A two-sided extrusion covers the span from the lower to the upper end of
// both sides, so each face is moved to the lower end and swept once over the
// whole span: one prism per face, no seam between the two sides. Booleans run
// with several arguments at once (all prisms fused together, all tools cut
// together) and unify the faces and edges they split on the way
// (SimplifyResult), so that touching regions become one solid with whole
// faces.
#include "kernel/solids.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Trsf.hxx>

namespace kernel {
namespace {

// Extents shorter than this (cm) sweep nothing.
constexpr double kMinExtent = 1e-7;

std::vector<TopoDS_Solid> solidsOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Solid> solids;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
    solids.push_back(TopoDS::Solid(it.Current()));
  return solids;
}

template <typename Shapes>
TopTools_ListOfShape listOf(const Shapes& shapes) {
  TopTools_ListOfShape list;
  for (const TopoDS_Shape& shape : shapes) list.Append(shape);
  return list;
}

// The result of a boolean of `objects` with `tools`, merged where it split
// faces; empty optional when it fails.
std::optional<TopoDS_Shape> run(BRepAlgoAPI_BooleanOperation&& boolean, const TopTools_ListOfShape& objects,
                                const TopTools_ListOfShape& tools) {
  boolean.SetArguments(objects);
  boolean.SetTools(tools);
  boolean.Build();
  if (!boolean.IsDone() || boolean.HasErrors()) return std::nullopt;
  boolean.SimplifyResult();
  return boolean.Shape();
}

// The union of the solids: themselves when there is one.
template <typename Shapes>
std::optional<TopoDS_Shape> unionOf(const Shapes& shapes) {
  if (shapes.size() == 1) return shapes.front();
  TopTools_ListOfShape objects, tools = listOf(shapes);
  objects.Append(tools.First());
  tools.RemoveFirst();
  return run(BRepAlgoAPI_Fuse(), objects, tools);
}

}  // namespace

std::vector<TopoDS_Solid> extrudeRegions(const std::vector<TopoDS_Face>& faces, const gp_Dir& normal,
                                         double sideOne, double sideTwo) {
  const double lower = std::min({0.0, sideOne, -sideTwo});
  const double upper = std::max({0.0, sideOne, -sideTwo});
  if (faces.empty() || !(upper - lower > kMinExtent)) return {};
  try {
    gp_Trsf toLower;
    toLower.SetTranslation(gp_Vec(normal) * lower);
    std::vector<TopoDS_Shape> prisms;
    for (const TopoDS_Face& face : faces) {
      const TopoDS_Shape base = BRepBuilderAPI_Transform(face, toLower, /*copy=*/Standard_True).Shape();
      BRepPrimAPI_MakePrism prism(base, gp_Vec(normal) * (upper - lower));
      if (!prism.IsDone()) return {};
      prisms.push_back(prism.Shape());
    }
    const std::optional<TopoDS_Shape> fused = unionOf(prisms);
    if (!fused) return {};
    return solidsOf(*fused);
  } catch (const Standard_Failure&) {
    return {};
  }
}

std::vector<TopoDS_Solid> intersectSolids(const TopoDS_Shape& body, const std::vector<TopoDS_Solid>& tools) {
  if (body.IsNull() || tools.empty()) return {};
  try {
    const std::optional<TopoDS_Shape> toolUnion = unionOf(tools);
    if (!toolUnion) return {};
    TopTools_ListOfShape objects, toolList;
    objects.Append(body);
    toolList.Append(*toolUnion);
    const std::optional<TopoDS_Shape> common = run(BRepAlgoAPI_Common(), objects, toolList);
    if (!common) return {};
    return solidsOf(*common);
  } catch (const Standard_Failure&) {
    return {};
  }
}

std::optional<TopoDS_Shape> cutSolids(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& tools) {
  if (target.IsNull()) return std::nullopt;
  if (tools.empty()) return target;
  try {
    TopTools_ListOfShape objects;
    objects.Append(target);
    return run(BRepAlgoAPI_Cut(), objects, listOf(tools));
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

}  // namespace kernel
