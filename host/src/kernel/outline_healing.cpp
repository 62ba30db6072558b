// Outline healing by snapping joints and refitting curves.
//
// Each loop is walked in order. Tiny edges are dropped; every joint becomes
// the midpoint of the two curve ends that meet there; every curve is rebuilt
// between its two joints: a line as the segment, an arc as the arc through
// both joints and its old midpoint, anything else either as a B-spline whose
// end poles are moved onto the joints (clamped B-splines pass through their
// end poles) or as arcs. The arcs are fitted by bisection: an arc through the
// ends and the middle of a stretch of the curve is kept when the curve stays
// within the tolerance of it, and the stretch is halved otherwise. The rebuilt
// edges share their vertices, so the loop closes exactly. Nearly collinear
// lines are then merged by ShapeUpgrade_UnifySameDomain.
#include "kernel/outline_healing.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <vector>

#include "kernel/closed_loops.h"

namespace kernel {
namespace {

// Edges shorter than this (cm) are dropped: their ends count as one point.
constexpr double kTinyEdge = 1e-5;
// Lines whose directions differ by less than this (radians, a hundredth of a
// degree) merge, and the distance (cm) the merged line may stray from them.
constexpr double kNearlyCollinear = 1.75e-4;
constexpr double kMergeTolerance = 1e-5;
// Fitted arcs stay this close (cm, a micrometre) to the curve they replace:
// far below what a clearance resolves, and coarse enough to smooth over the
// kinks of approximated silhouettes instead of following them with arcs
// tighter than the offset. Each is checked at this many interior points; a
// curve is halved at most this often.
constexpr double kArcTolerance = 1e-4;
constexpr int kArcChecks = 8;
constexpr int kMaxArcBisections = 12;

// One curve of a loop, in the loop's direction.
struct Piece {
  BRepAdaptor_Curve curve;
  bool reversed = false;
  gp_Pnt start, end;

  // Parameters at the loop-wise start and end.
  double startParameter() const { return reversed ? curve.LastParameter() : curve.FirstParameter(); }
  double endParameter() const { return reversed ? curve.FirstParameter() : curve.LastParameter(); }
};

std::vector<Piece> piecesOf(const TopoDS_Wire& wire, const TopoDS_Face& face) {
  std::vector<Piece> pieces;
  for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) {
    Piece piece{BRepAdaptor_Curve(it.Current()), it.Current().Orientation() == TopAbs_REVERSED, {}, {}};
    if (GCPnts_AbscissaPoint::Length(piece.curve) < kTinyEdge) continue;
    piece.start = piece.curve.Value(piece.startParameter());
    piece.end = piece.curve.Value(piece.endParameter());
    pieces.push_back(piece);
  }
  return pieces;
}

// The arc (or segment, when the points line up) from `from` through `middle`
// to `to`.
Handle(Geom_Curve) arcThrough(const gp_Pnt& from, const gp_Pnt& middle, const gp_Pnt& to) {
  const GC_MakeArcOfCircle arc(from, middle, to);
  if (arc.IsDone()) return Handle(Geom_Curve)(arc.Value());
  return Handle(Geom_Curve)(GC_MakeSegment(from, to).Value());
}

bool staysNear(const Handle(Geom_Curve) & arc, const BRepAdaptor_Curve& curve, double from, double to) {
  for (int i = 1; i <= kArcChecks; ++i) {
    GeomAPI_ProjectPointOnCurve nearest(curve.Value(from + (to - from) * i / (kArcChecks + 1)), arc);
    if (nearest.NbPoints() == 0 || nearest.LowerDistance() > kArcTolerance) return false;
  }
  return true;
}

// Arcs along the curve between parameters `from` and `to`, whose points are
// `start` and `end`, appended to `arcs`.
void fitArcs(const BRepAdaptor_Curve& curve, double from, double to, const gp_Pnt& start, const gp_Pnt& end,
             int bisections, std::vector<Handle(Geom_Curve)>& arcs) {
  const double middle = (from + to) / 2;
  const gp_Pnt middlePoint = curve.Value(middle);
  const Handle(Geom_Curve) arc = arcThrough(start, middlePoint, end);
  if (bisections >= kMaxArcBisections || staysNear(arc, curve, from, to)) {
    arcs.push_back(arc);
    return;
  }
  fitArcs(curve, from, middle, start, middlePoint, bisections + 1, arcs);
  fitArcs(curve, middle, to, middlePoint, end, bisections + 1, arcs);
}

// The piece rebuilt as one or more curves running from `from` to `to`.
std::vector<Handle(Geom_Curve)> rebuilt(const Piece& piece, const gp_Pnt& from, const gp_Pnt& to,
                                        OutlineCurves curves) {
  const BRepAdaptor_Curve& curve = piece.curve;
  const double first = curve.FirstParameter(), last = curve.LastParameter();
  if (curve.GetType() == GeomAbs_Line) return {Handle(Geom_Curve)(GC_MakeSegment(from, to).Value())};
  if (curve.GetType() == GeomAbs_Circle) return {arcThrough(from, curve.Value((first + last) / 2), to)};
  if (curves == OutlineCurves::kLinesAndArcs) {
    std::vector<Handle(Geom_Curve)> arcs;
    const double start = piece.startParameter(), end = piece.endParameter();
    if (from.Distance(to) > kTinyEdge) {
      fitArcs(curve, start, end, from, to, 0, arcs);
    } else {  // a closed curve: no arc runs from a point back to itself
      const double middle = (start + end) / 2;
      fitArcs(curve, start, middle, from, curve.Value(middle), 1, arcs);
      fitArcs(curve, middle, end, curve.Value(middle), to, 1, arcs);
    }
    return arcs;
  }
  const Handle(Geom_Curve) base =
      Handle(Geom_Curve)::DownCast(curve.Curve().Curve()->Transformed(curve.Trsf()));
  Handle(Geom_BSplineCurve) spline =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(base, first, last));
  if (piece.reversed) spline->Reverse();
  spline->SetPole(1, from);
  spline->SetPole(spline->NbPoles(), to);
  return {spline};
}

std::optional<TopoDS_Wire> healedLoop(const TopoDS_Wire& wire, const TopoDS_Face& face,
                                      OutlineCurves curves) {
  const std::vector<Piece> pieces = piecesOf(wire, face);
  if (pieces.empty()) return std::nullopt;
  const std::size_t count = pieces.size();
  // A loop of one closed curve has no joint to mend; only its type may change.
  if (count == 1 && (curves == OutlineCurves::kKeep || pieces[0].curve.GetType() == GeomAbs_Circle))
    return wire;

  // joints[i] ends piece i and starts piece i + 1.
  std::vector<TopoDS_Vertex> joints;
  for (std::size_t i = 0; i < count; ++i) {
    const gp_Pnt& end = pieces[i].end;
    const gp_Pnt& start = pieces[(i + 1) % count].start;
    joints.push_back(BRepBuilderAPI_MakeVertex(gp_Pnt((end.XYZ() + start.XYZ()) / 2)));
  }
  BRepBuilderAPI_MakeWire loop;
  for (std::size_t i = 0; i < count; ++i) {
    const TopoDS_Vertex& from = joints[(i + count - 1) % count];
    const TopoDS_Vertex& to = joints[i];
    const std::vector<Handle(Geom_Curve)> parts =
        rebuilt(pieces[i], BRep_Tool::Pnt(from), BRep_Tool::Pnt(to), curves);
    TopoDS_Vertex partStart = from;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const TopoDS_Vertex partEnd =
          k + 1 == parts.size()
              ? to
              : BRepBuilderAPI_MakeVertex(parts[k]->Value(parts[k]->LastParameter())).Vertex();
      BRepBuilderAPI_MakeEdge edge(parts[k], partStart, partEnd);
      if (!edge.IsDone()) return std::nullopt;
      loop.Add(edge.Edge());
      if (!loop.IsDone()) return std::nullopt;
      partStart = partEnd;
    }
  }
  return loop.Wire();
}

}  // namespace

std::optional<TopoDS_Face> healedOutline(const TopoDS_Face& face, OutlineCurves curves) {
  try {
    std::vector<TopoDS_Wire> loops;
    for (TopoDS_Iterator it(face); it.More(); it.Next()) {
      const std::optional<TopoDS_Wire> loop = healedLoop(TopoDS::Wire(it.Value()), face, curves);
      if (!loop) return std::nullopt;
      loops.push_back(*loop);
    }
    const std::optional<std::vector<TopoDS_Face>> faces =
        facesOfNestedLoops(loops, Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face)));
    if (!faces || faces->size() != 1) return std::nullopt;

    ShapeUpgrade_UnifySameDomain unify(faces->front(), /*UnifyEdges=*/Standard_True,
                                       /*UnifyFaces=*/Standard_False);
    unify.SetLinearTolerance(kMergeTolerance);
    unify.SetAngularTolerance(kNearlyCollinear);
    unify.Build();
    TopExp_Explorer merged(unify.Shape(), TopAbs_FACE);
    if (!merged.More()) return std::nullopt;
    return TopoDS::Face(merged.Current());
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

}  // namespace kernel
