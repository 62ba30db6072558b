// Closed chains and nesting.
//
// Chains come from ShapeAnalysis_FreeBounds, which links edges end to end
// within a tolerance (replacing vertices so that neighbours share them) and
// then extracts the closed sub-wires. Nesting compares every loop with every
// other: a loop lies inside another when a point on it classifies inside the
// other's face; loops do not cross, so one point decides. Its depth is the
// number of loops around it, and its parent the smallest of those.
#include "kernel/closed_loops.h"

#include "kernel/regions.h"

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

namespace kernel {
namespace {

constexpr double kAreaPrecision = 1e-9;

TopoDS_Edge withBakedLocation(const TopoDS_Edge& edge) {
  if (edge.Location().IsIdentity()) return edge;
  BRepBuilderAPI_Transform baked(edge.Located(TopLoc_Location()), edge.Location().Transformation(),
                                 /*copy=*/Standard_True);
  TopoDS_Edge result = TopoDS::Edge(baked.Shape());
  result.Orientation(edge.Orientation());
  return result;
}

double areaOf(const TopoDS_Face& face) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props, kAreaPrecision);
  return std::abs(props.Mass());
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
  Handle(TopTools_HSequenceOfShape) loose = new TopTools_HSequenceOfShape;
  for (const TopoDS_Edge& edge : edges) loose->Append(withBakedLocation(edge));
  Handle(TopTools_HSequenceOfShape) chains, closed, open;
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(loose, kRegionJoinTolerance, Standard_False, chains);
  ShapeAnalysis_FreeBounds::SplitWires(chains, kRegionJoinTolerance, Standard_False, closed, open);
  std::vector<TopoDS_Wire> loops;
  for (const TopoDS_Shape& wire : *closed) loops.push_back(TopoDS::Wire(wire));
  return loops;
}

std::optional<TopoDS_Face> faceOfLoop(const TopoDS_Wire& loop, const gp_Pln& plane) {
  for (const TopoDS_Wire& wire : {loop, TopoDS::Wire(loop.Reversed())}) {
    BRepBuilderAPI_MakeFace maker(plane, wire, /*inside=*/Standard_True);
    if (!maker.IsDone()) return std::nullopt;
    const TopoDS_Face face = maker.Face();
    if (ShapeAnalysis::IsOuterBound(face)) {
      if (!BRepCheck_Analyzer(face).IsValid()) return std::nullopt;
      return face;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<TopoDS_Face>> facesOfNestedLoops(const std::vector<TopoDS_Wire>& loops,
                                                           const gp_Pln& plane) {
  std::vector<TopoDS_Face> loopFaces;
  std::vector<double> areas;
  for (const TopoDS_Wire& loop : loops) {
    const std::optional<TopoDS_Face> face = faceOfLoop(loop, plane);
    if (!face) return std::nullopt;
    loopFaces.push_back(*face);
    areas.push_back(areaOf(*face));
  }

  const std::size_t count = loops.size();
  std::vector<int> depth(count, 0);
  std::vector<std::optional<std::size_t>> parent(count);
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = 0; j < count; ++j) {
      if (i == j || areas[j] <= areas[i] || !liesInside(loops[i], loopFaces[j])) continue;
      ++depth[i];
      if (!parent[i] || areas[j] < areas[*parent[i]]) parent[i] = j;
    }

  std::vector<TopoDS_Face> faces;
  for (std::size_t i = 0; i < count; ++i) {
    if (depth[i] % 2 != 0) continue;
    BRepBuilderAPI_MakeFace maker(loopFaces[i]);
    for (std::size_t j = 0; j < count; ++j)
      if (depth[j] % 2 != 0 && parent[j] == i)
        maker.Add(TopoDS::Wire(ShapeAnalysis::OuterWire(loopFaces[j]).Reversed()));
    if (!maker.IsDone() || !BRepCheck_Analyzer(maker.Face()).IsValid()) return std::nullopt;
    faces.push_back(maker.Face());
  }
  return faces;
}

}  // namespace kernel
