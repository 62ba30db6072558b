// Closed chains and nesting.
//
// Chains come from ShapeAnalysis_FreeBounds, which links edges end to end
// within a tolerance (replacing vertices so that neighbours share them) and
// then extracts the closed sub-wires. Nesting compares every loop with every
// other: a loop lies inside another when a point on it classifies inside the
// other's face; loops do not cross, so one point decides. Its depth is the
// number of loops around it, and its parent the smallest of those.
#include "kernel/closed_loops.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <cmath>

#include "kernel/regions.h"

namespace kernel {
namespace {

TopoDS_Edge withBakedLocation(const TopoDS_Edge& edge) {
  if (edge.Location().IsIdentity()) return edge;
  BRepBuilderAPI_Transform baked(edge.Located(TopLoc_Location()), edge.Location().Transformation(),
                                 /*copy=*/Standard_True);
  TopoDS_Edge result = TopoDS::Edge(baked.Shape());
  result.Orientation(edge.Orientation());
  return result;
}

// The face's area, negative when its outer wire runs clockwise about the
// normal. The quick integration is enough to tell the sense and compare sizes.
double signedAreaOf(const TopoDS_Face& face) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return props.Mass();
}

// Whether the loop encloses no area to speak of: a curve traced there and
// back, which bounds nothing.
bool enclosesNothing(const TopoDS_Wire& loop, const Handle(Geom_Plane) & surface) {
  BRepBuilderAPI_MakeFace maker(surface, loop, /*Inside=*/Standard_True);
  if (!maker.IsDone()) return false;
  GProp_GProps length;
  BRepGProp::LinearProperties(loop, length);
  return std::abs(signedAreaOf(maker.Face())) <= length.Mass() * kRegionJoinTolerance;
}

// Whether `inner` lies inside `outer`: the first point on it that is not on
// the outer boundary decides.
bool liesInside(const TopoDS_Wire& inner, const TopoDS_Face& outer) {
  for (TopExp_Explorer it(inner, TopAbs_EDGE); it.More(); it.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    const gp_Pnt point = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    const TopAbs_State state = BRepClass_FaceClassifier(outer, point, kRegionJoinTolerance).State();
    if (state != TopAbs_ON) return state == TopAbs_IN;
  }
  return false;
}

}  // namespace

std::vector<TopoDS_Wire> closedChains(const std::vector<TopoDS_Edge>& edges) {
  if (edges.empty()) return {};  // the chaining dereferences its output unchecked
  Handle(TopTools_HSequenceOfShape) loose = new TopTools_HSequenceOfShape;
  for (const TopoDS_Edge& edge : edges) loose->Append(withBakedLocation(edge));
  Handle(TopTools_HSequenceOfShape) chains, closed, open;
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(loose, kRegionJoinTolerance, Standard_False, chains);
  ShapeAnalysis_FreeBounds::SplitWires(chains, kRegionJoinTolerance, Standard_False, closed, open);
  std::vector<TopoDS_Wire> loops;
  if (closed.IsNull()) return loops;
  for (const TopoDS_Shape& wire : *closed) loops.push_back(TopoDS::Wire(wire));
  return loops;
}

std::optional<TopoDS_Face> faceOfLoop(const TopoDS_Wire& loop, const Handle(Geom_Plane) & surface) {
  BRepBuilderAPI_MakeFace maker(surface, loop, /*Inside=*/Standard_True);
  if (!maker.IsDone()) return std::nullopt;
  TopoDS_Face face = maker.Face();
  // The area's sign tells the wire's sense (ShapeAnalysis::IsOuterBound
  // misjudges loops of many short edges).
  if (signedAreaOf(face) < 0) {
    BRepBuilderAPI_MakeFace reversed(surface, TopoDS::Wire(loop.Reversed()), Standard_True);
    if (!reversed.IsDone()) return std::nullopt;
    face = reversed.Face();
  }
  if (signedAreaOf(face) <= 0 || !BRepCheck_Analyzer(face).IsValid()) return std::nullopt;
  return face;
}

std::optional<TopoDS_Face> faceOfLoop(const TopoDS_Wire& loop, const gp_Pln& plane) {
  return faceOfLoop(loop, new Geom_Plane(plane));
}

std::optional<std::vector<TopoDS_Face>> facesOfNestedLoops(const std::vector<TopoDS_Wire>& loops,
                                                           const gp_Pln& plane) {
  return facesOfNestedLoops(loops, new Geom_Plane(plane));
}

std::optional<std::vector<TopoDS_Face>> facesOfNestedLoops(const std::vector<TopoDS_Wire>& loops,
                                                           const Handle(Geom_Plane) & surface) {
  std::vector<TopoDS_Wire> bounding;
  std::vector<TopoDS_Face> loopFaces;
  std::vector<double> areas;
  for (const TopoDS_Wire& loop : loops) {
    const std::optional<TopoDS_Face> face = faceOfLoop(loop, surface);
    if (!face && enclosesNothing(loop, surface)) continue;
    if (!face) return std::nullopt;
    bounding.push_back(loop);
    loopFaces.push_back(*face);
    areas.push_back(signedAreaOf(*face));
  }

  const std::size_t count = bounding.size();
  std::vector<int> depth(count, 0);
  std::vector<std::optional<std::size_t>> parent(count);
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = 0; j < count; ++j) {
      if (i == j || areas[j] <= areas[i] || !liesInside(bounding[i], loopFaces[j])) continue;
      ++depth[i];
      if (!parent[i] || areas[j] < areas[*parent[i]]) parent[i] = j;
    }

  std::vector<TopoDS_Face> faces;
  for (std::size_t i = 0; i < count; ++i) {
    if (depth[i] % 2 != 0) continue;
    BRepBuilderAPI_MakeFace maker(loopFaces[i]);
    bool hasHoles = false;
    for (std::size_t j = 0; j < count; ++j)
      if (depth[j] % 2 != 0 && parent[j] == i) {
        maker.Add(TopoDS::Wire(ShapeAnalysis::OuterWire(loopFaces[j]).Reversed()));
        hasHoles = true;
      }
    if (!hasHoles) {
      faces.push_back(loopFaces[i]);
      continue;
    }
    if (!maker.IsDone() || !BRepCheck_Analyzer(maker.Face()).IsValid()) return std::nullopt;
    faces.push_back(maker.Face());
  }
  return faces;
}

}  // namespace kernel
