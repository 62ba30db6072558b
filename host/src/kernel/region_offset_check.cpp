// Checks of an offset region.
//
// The distance test is exact: BRepExtrema gives the nearest distance from each
// new curve to the old boundary, which must be the offset distance (every
// offset curve has points right at the distance, and sharp-corner extensions
// only reach farther); a curve nearer than that would cut into the clearance.
// The side tests classify one point of each curve against the other region,
// and the in-plane test samples every curve. A region that shrinks away, and
// a hole that closes, lies within the distance of its boundary everywhere, so
// its area is at most its perimeter times the distance; a hole larger than
// that must keep a loop inside it.
#include "kernel/region_offset_check.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <cmath>

#include "kernel/closed_loops.h"
#include "kernel/regions.h"
#include "kernel/surface_properties.h"

namespace kernel {
namespace {

// How much (cm) nearer to the old boundary than the offset distance a new
// curve may come, and how much farther its nearest point may lie, as a
// fraction of the distance: offsets of free-form curves come back bridged by
// short lines a little beyond the distance, which only adds clearance.
constexpr double kNearerSlack = 1e-5;
constexpr double kFartherSlackRatio = 0.02;
// How far (cm) a new curve may stray from the plane.
constexpr double kInPlaneTolerance = 1e-6;
// Points sampled along each curve for the in-plane test.
constexpr int kPlaneSamples = 8;

double perimeterOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::LinearProperties(shape, props);
  return props.Mass();
}

gp_Pnt midpointOf(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve curve(edge);
  return curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
}

bool liesInPlane(const TopoDS_Edge& edge, const gp_Pln& plane) {
  const BRepAdaptor_Curve curve(edge);
  for (int i = 0; i <= kPlaneSamples; ++i) {
    const double t =
        curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / kPlaneSamples;
    if (plane.Distance(curve.Value(t)) > kInPlaneTolerance) return false;
  }
  return true;
}

TopAbs_State stateIn(const std::vector<TopoDS_Face>& faces, const gp_Pnt& point) {
  TopAbs_State state = TopAbs_OUT;
  for (const TopoDS_Face& face : faces) {
    const TopAbs_State inFace = BRepClass_FaceClassifier(face, point, kRegionJoinTolerance).State();
    if (inFace == TopAbs_IN) return TopAbs_IN;
    if (inFace == TopAbs_ON) state = TopAbs_ON;
  }
  return state;
}

bool atDistance(const TopoDS_Edge& edge, const TopoDS_Shape& boundary, double distance) {
  BRepExtrema_DistShapeShape nearest(edge, boundary);
  return nearest.IsDone() && nearest.Value() >= distance - kNearerSlack &&
         nearest.Value() <= distance * (1 + kFartherSlackRatio);
}

// Whether every hole that the offset cannot close keeps a loop inside it: an
// offset that drops a hole passes every other test.
bool holesSurvive(const TopoDS_Face& source, const std::vector<TopoDS_Face>& offset, double distance) {
  const TopoDS_Wire outer = BRepTools::OuterWire(source);
  const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(source));
  for (TopoDS_Iterator it(source); it.More(); it.Next()) {
    if (it.Value().IsSame(outer)) continue;
    const std::optional<TopoDS_Face> hole = faceOfLoop(TopoDS::Wire(it.Value()), surface);
    if (!hole) return false;
    if (surfaceArea(*hole) <= perimeterOf(*hole) * distance) continue;  // may close
    bool kept = false;
    for (const TopoDS_Face& face : offset)
      for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More() && !kept; edge.Next())
        kept = BRepClass_FaceClassifier(*hole, midpointOf(TopoDS::Edge(edge.Current())), kRegionJoinTolerance)
                   .State() == TopAbs_IN;
    if (!kept) return false;
  }
  return true;
}

}  // namespace

bool isSoundOffset(const TopoDS_Face& source, const std::vector<TopoDS_Face>& offset, const gp_Pln& plane,
                   double signedDistance) {
  const bool grows = signedDistance > 0;
  const double distance = std::abs(signedDistance);
  const double sourceArea = surfaceArea(source);
  if (offset.empty()) return !grows && sourceArea <= perimeterOf(source) * distance;

  BRep_Builder builder;
  TopoDS_Compound sourceBoundary;
  builder.MakeCompound(sourceBoundary);
  for (TopExp_Explorer it(source, TopAbs_EDGE); it.More(); it.Next())
    builder.Add(sourceBoundary, it.Current());

  double offsetArea = 0.0;
  for (const TopoDS_Face& face : offset) {
    if (!BRepCheck_Analyzer(face).IsValid()) return false;
    offsetArea += surfaceArea(face);
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
      if (!liesInPlane(edge, plane) || !atDistance(edge, sourceBoundary, distance)) return false;
      const TopAbs_State side =
          BRepClass_FaceClassifier(source, midpointOf(edge), kRegionJoinTolerance).State();
      if (side != (grows ? TopAbs_OUT : TopAbs_IN)) return false;
    }
  }
  if (grows ? offsetArea <= sourceArea : offsetArea >= sourceArea) return false;
  if (grows && !holesSurvive(source, offset, distance)) return false;

  for (TopExp_Explorer it(source, TopAbs_EDGE); it.More(); it.Next())
    if (stateIn(offset, midpointOf(TopoDS::Edge(it.Current()))) != (grows ? TopAbs_IN : TopAbs_OUT))
      return false;
  return true;
}

}  // namespace kernel
