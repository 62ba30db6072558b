// Region offset over BRepOffsetAPI_MakeOffset, checked and with fallbacks.
//
// The loose edges become closed chains, and the chains faces with holes by
// nesting. Each face is offset on its own (growing distributes over a union of
// disjoint faces, and shrunk faces stay disjoint), and grown faces are fused
// so that loops that meet merge. Per face, in order, until a result passes
// isSoundOffset:
//   1. a face bounded by one circle: the concentric circle, exactly;
//   2. MakeOffset with sharp (intersection) joins on the face; closed edges are
//      always split in two first, since on a closed circle MakeOffset crashes
//      or offsets to the wrong side;
//   3. the same on the healed outline (joints snapped, tiny edges dropped,
//      nearly collinear lines merged), where open joints and polyline runs
//      make MakeOffset give up, and then with its free-form curves refitted
//      as arcs, where kinks in B-splines make it lose loops or give up;
//   4. loop by loop: the outer loop offset alone, each hole offset alone the
//      other way, and the holes cut from the outer region;
//   5. steps 2 to 4 with arc joins, which MakeOffset builds more reliably
//      than sharp ones at the cost of rounded convex corners.
#include "kernel/region_offset.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeUpgrade_ShapeDivideClosedEdges.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <cmath>
#include <gp_Circ.hxx>
#include <optional>

#include "kernel/closed_loops.h"
#include "kernel/outline_healing.h"
#include "kernel/region_offset_check.h"
#include "kernel/region_order.h"
#include "kernel/regions.h"

namespace kernel {
namespace {

using Faces = std::vector<TopoDS_Face>;

// Offsets shorter than this (cm) are no offset.
constexpr double kMinOffset = 1e-9;
// Offsets of ellipses and free-form curves are approximated by B-splines this
// close (cm) to the exact offset curve.
constexpr double kApproximationTolerance = 1e-7;
constexpr int kApproximationMaxSegments = 200;
constexpr int kApproximationMaxDegree = 8;
// Precision (cm) to which the halves of split closed edges are made
// same-parameter.
constexpr double kSameParameterTolerance = 1e-7;

int wireCount(const TopoDS_Face& face) {
  int count = 0;
  for (TopoDS_Iterator it(face); it.More(); it.Next()) ++count;
  return count;
}

// Step 1: nothing when the face is not bounded by one circle alone, no faces
// when it shrinks away.
std::optional<Faces> offsetLoneCircle(const TopoDS_Face& face, const gp_Pln& plane, double signedDistance) {
  if (wireCount(face) != 1) return std::nullopt;
  TopExp_Explorer edges(face, TopAbs_EDGE);
  const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
  edges.Next();
  const BRepAdaptor_Curve curve(edge);
  if (edges.More() || curve.GetType() != GeomAbs_Circle) return std::nullopt;
  const double radius = curve.Circle().Radius() + signedDistance;
  if (radius <= kRegionJoinTolerance) return Faces{};
  const gp_Ax2 axis(curve.Circle().Location(), plane.Axis().Direction(), plane.XAxis().Direction());
  const std::optional<TopoDS_Face> circle =
      faceOfLoop(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axis, radius))), plane);
  if (!circle) return std::nullopt;
  return Faces{*circle};
}

TopoDS_Face withClosedEdgesSplit(const TopoDS_Face& face) {
  ShapeUpgrade_ShapeDivideClosedEdges divide(face);
  divide.SetNbSplitPoints(1);
  divide.Perform();
  // The halves come back flagged as not same-parameter, which a face check
  // then rejects.
  const TopoDS_Face split = TopoDS::Face(divide.Result());
  BRepLib::SameParameter(split, kSameParameterTolerance, /*forced=*/Standard_False);
  return split;
}

std::optional<Faces> makeOffset(const TopoDS_Face& face, double signedDistance, GeomAbs_JoinType join) {
  BRepOffsetAPI_MakeOffset offset(face, join, /*IsOpenResult=*/Standard_False);
  offset.Perform(signedDistance);
  if (!offset.IsDone()) return std::nullopt;
  std::vector<TopoDS_Wire> loops;
  for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next()) {
    const TopoDS_Wire& wire = TopoDS::Wire(it.Current());
    if (!BRep_Tool::IsClosed(wire)) return std::nullopt;
    loops.push_back(wire);
  }
  return facesOfNestedLoops(loops, Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face)));
}

// Steps 2 and 3 for one join type. A healed outline's offset is checked
// against the healed outline, which lies within the healing tolerances of the
// original.
std::optional<Faces> offsetWhole(const TopoDS_Face& face, const gp_Pln& plane, double signedDistance,
                                 GeomAbs_JoinType join) {
  std::vector<TopoDS_Face> candidates{withClosedEdgesSplit(face)};
  for (const OutlineCurves curves : {OutlineCurves::kKeep, OutlineCurves::kLinesAndArcs})
    if (const std::optional<TopoDS_Face> healed = healedOutline(face, curves))
      candidates.push_back(withClosedEdgesSplit(*healed));
  for (const TopoDS_Face& candidate : candidates) {
    try {
      const std::optional<Faces> result = makeOffset(candidate, signedDistance, join);
      if (result && isSoundOffset(candidate, *result, plane, signedDistance)) return result;
    } catch (const Standard_Failure&) {
    }
  }
  return std::nullopt;
}

std::optional<Faces> offsetLoop(const TopoDS_Face& loop, const gp_Pln& plane, double signedDistance,
                                GeomAbs_JoinType join) {
  if (std::optional<Faces> circle = offsetLoneCircle(loop, plane, signedDistance)) return circle;
  return offsetWhole(loop, plane, signedDistance, join);
}

// A boolean of planar faces, merged back into as few faces as the result
// allows.
std::optional<Faces> planarBoolean(BOPAlgo_Operation operation, const Faces& objects, const Faces& tools) {
  TopTools_ListOfShape objectList, toolList;
  for (const TopoDS_Face& face : objects) objectList.Append(face);
  for (const TopoDS_Face& face : tools) toolList.Append(face);
  BRepAlgoAPI_BooleanOperation boolean;
  boolean.SetOperation(operation);
  boolean.SetArguments(objectList);
  boolean.SetTools(toolList);
  boolean.Build();
  if (!boolean.IsDone() || boolean.HasErrors()) return std::nullopt;
  boolean.SimplifyResult();
  Faces faces;
  for (TopExp_Explorer it(boolean.Shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face& face = TopoDS::Face(it.Current());
    if (!BRepCheck_Analyzer(face).IsValid()) return std::nullopt;
    faces.push_back(face);
  }
  return faces;
}

// Step 4 for one join type.
std::optional<Faces> offsetLoopByLoop(const TopoDS_Face& face, const gp_Pln& plane, double signedDistance,
                                      GeomAbs_JoinType join) {
  const TopoDS_Wire outerWire = BRepTools::OuterWire(face);
  const std::optional<TopoDS_Face> outer = faceOfLoop(outerWire, plane);
  if (!outer) return std::nullopt;
  const std::optional<Faces> region = offsetLoop(*outer, plane, signedDistance, join);
  if (!region) return std::nullopt;
  Faces holes;
  for (TopoDS_Iterator it(face); it.More(); it.Next()) {
    if (it.Value().IsSame(outerWire)) continue;
    const std::optional<TopoDS_Face> hole = faceOfLoop(TopoDS::Wire(it.Value()), plane);
    if (!hole) return std::nullopt;
    const std::optional<Faces> offsetHole = offsetLoop(*hole, plane, -signedDistance, join);
    if (!offsetHole) return std::nullopt;
    holes.insert(holes.end(), offsetHole->begin(), offsetHole->end());
  }
  std::optional<Faces> result = region;
  if (!holes.empty() && !region->empty()) result = planarBoolean(BOPAlgo_CUT, *region, holes);
  if (!result || !isSoundOffset(face, *result, plane, signedDistance)) return std::nullopt;
  return result;
}

std::optional<Faces> offsetFace(const TopoDS_Face& face, const gp_Pln& plane, double signedDistance) {
  if (std::optional<Faces> circle = offsetLoneCircle(face, plane, signedDistance)) return circle;
  for (const GeomAbs_JoinType join : {GeomAbs_Intersection, GeomAbs_Arc}) {
    if (std::optional<Faces> whole = offsetWhole(face, plane, signedDistance, join)) return whole;
    if (wireCount(face) > 1)
      if (std::optional<Faces> byLoop = offsetLoopByLoop(face, plane, signedDistance, join)) return byLoop;
  }
  return std::nullopt;
}

bool liesInside(const gp_Pnt& point, const Faces& faces) {
  for (const TopoDS_Face& face : faces)
    if (BRepClass_FaceClassifier(face, point, kRegionJoinTolerance).State() == TopAbs_IN) return true;
  return false;
}

// The edge as a sketch curve can hold it: lines, circles, ellipses and
// B-splines stay; Bezier curves convert exactly, offset curves of ellipses
// and free-form curves are approximated.
std::optional<TopoDS_Edge> asSketchCurve(const TopoDS_Edge& edge) {
  if (!BRep_Tool::IsGeometric(edge)) BRepLib::BuildCurve3d(edge);
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return std::nullopt;
  const GeomAbs_CurveType type = GeomAdaptor_Curve(curve).GetType();
  if (type == GeomAbs_Line || type == GeomAbs_Circle || type == GeomAbs_Ellipse ||
      type == GeomAbs_BSplineCurve)
    return edge;

  const Handle(Geom_TrimmedCurve) piece = new Geom_TrimmedCurve(curve, first, last);
  Handle(Geom_BSplineCurve) spline;
  if (type == GeomAbs_BezierCurve) {
    spline = GeomConvert::CurveToBSplineCurve(piece);
  } else {
    const GeomConvert_ApproxCurve approximation(piece, kApproximationTolerance, GeomAbs_C2,
                                                kApproximationMaxSegments, kApproximationMaxDegree);
    if (!approximation.HasResult() || approximation.MaxError() > kApproximationTolerance) return std::nullopt;
    spline = approximation.Curve();
  }
  TopoDS_Vertex start, end;
  TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), start, end);
  BRepBuilderAPI_MakeEdge maker(spline, start, end);
  if (!maker.IsDone()) return std::nullopt;
  TopoDS_Edge converted = maker.Edge();
  converted.Orientation(edge.Orientation());
  return converted;
}

// The face with the pieces of one line or one circle joined again (closed
// edges were split for MakeOffset, booleans split where loops met), so that
// each sketch curve comes back whole; the face as it is when that fails.
TopoDS_Face withCurvesRejoined(const TopoDS_Face& face) {
  try {
    ShapeUpgrade_UnifySameDomain unify(face, /*UnifyEdges=*/Standard_True, /*UnifyFaces=*/Standard_False);
    unify.Build();
    TopExp_Explorer faces(unify.Shape(), TopAbs_FACE);
    if (faces.More() && BRepCheck_Analyzer(faces.Current()).IsValid()) return TopoDS::Face(faces.Current());
  } catch (const Standard_Failure&) {
  }
  return face;
}

// Every edge of the faces, outer loops before holes, each loop in order.
std::optional<std::vector<TopoDS_Edge>> outlineOf(const Faces& faces) {
  std::vector<TopoDS_Edge> edges;
  for (const TopoDS_Face& unjoined : faces) {
    const TopoDS_Face face = withCurvesRejoined(unjoined);
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    std::vector<TopoDS_Wire> wires{outer};
    for (TopoDS_Iterator it(face); it.More(); it.Next())
      if (!it.Value().IsSame(outer)) wires.push_back(TopoDS::Wire(it.Value()));
    for (const TopoDS_Wire& wire : wires)
      for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) {
        const std::optional<TopoDS_Edge> edge = asSketchCurve(it.Current());
        if (!edge) return std::nullopt;
        edges.push_back(*edge);
      }
  }
  return edges;
}

}  // namespace

std::vector<TopoDS_Edge> offsetRegion(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane,
                                      const gp_Pnt& directionPoint, double distance) {
  if (!std::isfinite(distance) || std::abs(distance) < kMinOffset) return {};
  try {
    const std::optional<Faces> region = facesOfNestedLoops(closedChains(edges), plane);
    if (!region || region->empty()) return {};

    double u = 0.0, v = 0.0;
    ElSLib::Parameters(plane, directionPoint, u, v);
    const bool grows = !liesInside(ElSLib::Value(u, v, plane), *region);
    const double signedDistance = grows ? distance : -distance;

    Faces offset;
    for (const TopoDS_Face& face : *region) {
      const std::optional<Faces> faceOffset = offsetFace(face, plane, signedDistance);
      if (!faceOffset) return {};
      offset.insert(offset.end(), faceOffset->begin(), faceOffset->end());
    }
    if (offset.size() > 1 && signedDistance > 0) {
      const Faces rest(offset.begin() + 1, offset.end());
      const std::optional<Faces> merged = planarBoolean(BOPAlgo_FUSE, {offset.front()}, rest);
      if (!merged) return {};
      offset = *merged;
    }
    sortRegions(offset, plane);
    return outlineOf(offset).value_or(std::vector<TopoDS_Edge>{});
  } catch (const Standard_Failure&) {
    return {};
  }
}

}  // namespace kernel
