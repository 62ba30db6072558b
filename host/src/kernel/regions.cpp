// Sketch regions by splitting the plane.
//
// A face on the sketch plane, larger than every curve, is split by all the
// curves at once (BRepAlgoAPI_Splitter, which intersects them with each other
// and with the face, merging what touches within the fuzzy value). The piece
// that holds the big face's border is the unbounded outside; every other
// piece is a region. Curves that end inside a piece stay in it as INTERNAL
// edges and are dropped, so dangling lines bound nothing.
#include "kernel/regions.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <optional>

#include "kernel/region_order.h"
#include "kernel/surface_properties.h"

namespace kernel {
namespace {

// The splitter sometimes builds a face of large negative area from valid
// input; a coarser fuzzy value (cm) resolves it. Used only when the regions
// of the first split fail their check.
constexpr double kRetryFuzzyValue = 1e-3;
// Margin (cm) by which the splitting face exceeds the curves' box.
constexpr double kOutsideMargin = 1.0;
// Regions smaller than this (cm^2) are rounding slivers, not profiles.
constexpr double kMinRegionArea = 1e-12;
TopoDS_Face faceAround(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane) {
  Bnd_Box box;
  for (const TopoDS_Edge& edge : edges) BRepBndLib::Add(edge, box);
  double xmin, ymin, zmin, xmax, ymax, zmax;
  box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
  double umin = 0.0, umax = 0.0, vmin = 0.0, vmax = 0.0;
  bool first = true;
  for (const double x : {xmin, xmax})
    for (const double y : {ymin, ymax})
      for (const double z : {zmin, zmax}) {
        double u = 0.0, v = 0.0;
        ElSLib::Parameters(plane, gp_Pnt(x, y, z), u, v);
        umin = first ? u : std::min(umin, u);
        umax = first ? u : std::max(umax, u);
        vmin = first ? v : std::min(vmin, v);
        vmax = first ? v : std::max(vmax, v);
        first = false;
      }
  return BRepBuilderAPI_MakeFace(plane, umin - kOutsideMargin, umax + kOutsideMargin, vmin - kOutsideMargin,
                                 vmax + kOutsideMargin);
}

// The face without its INTERNAL edges (curves that end inside it).
TopoDS_Face withoutInternalEdges(const TopoDS_Face& face) {
  BRep_Builder builder;
  TopoDS_Face cleaned = TopoDS::Face(face.EmptyCopied());
  for (TopoDS_Iterator wires(face); wires.More(); wires.Next()) {
    if (wires.Value().ShapeType() != TopAbs_WIRE) continue;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    bool empty = true;
    for (TopoDS_Iterator edges(wires.Value()); edges.More(); edges.Next()) {
      const TopAbs_Orientation orientation = edges.Value().Orientation();
      if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) continue;
      builder.Add(wire, edges.Value());
      empty = false;
    }
    if (empty) continue;
    wire.Orientation(wires.Value().Orientation());
    wire.Closed(Standard_True);
    builder.Add(cleaned, wire);
  }
  return cleaned;
}

bool isSoundRegion(const TopoDS_Face& face) {
  return surfaceArea(face) > kMinRegionArea && BRepCheck_Analyzer(face).IsValid();
}

// The regions of one split, or nothing when the split fails or yields a
// region that is not sound.
std::optional<std::vector<TopoDS_Face>> splitIntoRegions(const std::vector<TopoDS_Edge>& edges,
                                                         const TopoDS_Face& outside, double fuzzyValue) {
  TopTools_ListOfShape arguments, tools;
  arguments.Append(outside);
  for (const TopoDS_Edge& edge : edges) tools.Append(edge);
  BRepAlgoAPI_Splitter splitter;
  splitter.SetArguments(arguments);
  splitter.SetTools(tools);
  splitter.SetFuzzyValue(fuzzyValue);
  splitter.SetNonDestructive(Standard_True);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors()) return std::nullopt;

  // Pieces of the big face's border mark the unbounded outside.
  TopTools_IndexedMapOfShape border;
  for (TopExp_Explorer it(outside, TopAbs_EDGE); it.More(); it.Next()) {
    const TopTools_ListOfShape& images = splitter.Modified(it.Current());
    if (images.IsEmpty()) border.Add(it.Current());
    for (const TopoDS_Shape& image : images) border.Add(image);
  }

  std::vector<TopoDS_Face> regions;
  for (TopExp_Explorer it(splitter.Shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face& face = TopoDS::Face(it.Current());
    bool onBorder = false;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More() && !onBorder; edge.Next())
      onBorder = border.Contains(edge.Current());
    if (onBorder) continue;
    const TopoDS_Face region = withoutInternalEdges(face);
    if (!isSoundRegion(region)) return std::nullopt;
    regions.push_back(region);
  }
  return regions;
}

}  // namespace

std::vector<TopoDS_Face> boundedRegions(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane) {
  if (edges.empty()) return {};
  try {
    const TopoDS_Face outside = faceAround(edges, plane);
    for (const double fuzzyValue : {kRegionJoinTolerance, kRetryFuzzyValue}) {
      std::optional<std::vector<TopoDS_Face>> regions = splitIntoRegions(edges, outside, fuzzyValue);
      if (!regions) continue;
      sortRegions(*regions, plane);
      return *regions;
    }
  } catch (const Standard_Failure&) {
  }
  return {};
}

}  // namespace kernel
