// Walks each loop in order and gathers runs of edges on one curve; each run of
// two or more becomes one edge. Lines and conics are rebuilt between the run's
// end points (their pieces may come from different images with their own
// parametrisations); pieces of one free-form curve join by their parameter
// ranges, which meet.
#include "kernel/shadow/rejoin.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kernel::shadow {
namespace {

// Two lines, circles or ellipses are one when their positions and sizes agree
// to this (cm) and their directions to this (radians).
constexpr double kSameCurve = 1e-9;
// Where a free-form curve's tangent is compared on both sides of a joint, as a
// fraction of the joined pieces' parameter span.
constexpr double kJointProbe = 1e-6;

bool sameAxisLine(const gp_Ax1& a, const gp_Ax1& b) {
  return a.Direction().IsParallel(b.Direction(), kSameCurve) &&
         gp_Lin(a).Distance(b.Location()) <= kSameCurve;
}

bool sameCurve(const TopoDS_Edge& a, const TopoDS_Edge& b) {
  const BRepAdaptor_Curve ca(a), cb(b);
  if (ca.GetType() != cb.GetType()) return false;
  switch (ca.GetType()) {
    case GeomAbs_Line:
      return sameAxisLine(ca.Line().Position(), cb.Line().Position());
    case GeomAbs_Circle:
      return ca.Circle().Location().Distance(cb.Circle().Location()) <= kSameCurve &&
             ca.Circle().Axis().Direction().IsParallel(cb.Circle().Axis().Direction(), kSameCurve) &&
             std::abs(ca.Circle().Radius() - cb.Circle().Radius()) <= kSameCurve;
    case GeomAbs_Ellipse:
      return ca.Ellipse().Location().Distance(cb.Ellipse().Location()) <= kSameCurve &&
             ca.Ellipse().Axis().Direction().IsParallel(cb.Ellipse().Axis().Direction(), kSameCurve) &&
             sameAxisLine(ca.Ellipse().XAxis(), cb.Ellipse().XAxis()) &&
             std::abs(ca.Ellipse().MajorRadius() - cb.Ellipse().MajorRadius()) <= kSameCurve &&
             std::abs(ca.Ellipse().MinorRadius() - cb.Ellipse().MinorRadius()) <= kSameCurve;
    default: {
      double first = 0, last = 0;
      return BRep_Tool::Curve(a, first, last) == BRep_Tool::Curve(b, first, last) &&
             a.Location().IsEqual(b.Location());
    }
  }
}

TopoDS_Edge edgeOn(const Handle(Geom_Curve) & curve, double first, double last, const TopoDS_Vertex& start,
                   const TopoDS_Vertex& end, double tolerance, TopAbs_Orientation orientation) {
  BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, curve, tolerance);
  builder.Add(edge, start.Oriented(TopAbs_FORWARD));
  builder.Add(edge, end.Oriented(TopAbs_REVERSED));
  builder.Range(edge, first, last);
  return TopoDS::Edge(edge.Oriented(orientation));
}

// One edge for a run of pieces of one curve, in loop order from `from` to
// `to`.
TopoDS_Edge joined(const std::vector<TopoDS_Edge>& run) {
  const TopoDS_Vertex from = TopExp::FirstVertex(run.front(), true);
  const TopoDS_Vertex to = TopExp::LastVertex(run.back(), true);
  const gp_Pnt start = BRep_Tool::Pnt(from), end = BRep_Tool::Pnt(to);
  double tolerance = 0;
  for (const TopoDS_Edge& piece : run) tolerance = std::max(tolerance, BRep_Tool::Tolerance(piece));
  const BRepAdaptor_Curve curve(run.front());
  const bool forward = run.front().Orientation() == TopAbs_FORWARD;

  // A conic's parameter runs up along the loop when the first piece runs
  // along its own curve; the joined arc spans from `from` to `to` that way.
  const auto arc = [&](const Handle(Geom_Curve) & conic, double u0, double u1) {
    const double period = 2 * M_PI;
    const bool closes = from.IsSame(to);
    if (forward) {
      u1 = closes ? u0 + period : u0 + std::fmod(std::fmod(u1 - u0, period) + period, period);
      return edgeOn(conic, u0, u1, from, to, tolerance, TopAbs_FORWARD);
    }
    u0 = closes ? u1 + period : u1 + std::fmod(std::fmod(u0 - u1, period) + period, period);
    return edgeOn(conic, u1, u0, to, from, tolerance, TopAbs_REVERSED);
  };
  switch (curve.GetType()) {
    case GeomAbs_Line:
      return edgeOn(new Geom_Line(start, gp_Dir(gp_Vec(start, end))), 0, start.Distance(end), from, to,
                    tolerance, TopAbs_FORWARD);
    case GeomAbs_Circle: {
      const gp_Circ circle = curve.Circle();
      return arc(new Geom_Circle(circle), ElCLib::Parameter(circle, start), ElCLib::Parameter(circle, end));
    }
    case GeomAbs_Ellipse: {
      const gp_Elips ellipse = curve.Ellipse();
      return arc(new Geom_Ellipse(ellipse), ElCLib::Parameter(ellipse, start),
                 ElCLib::Parameter(ellipse, end));
    }
    default:
      break;
  }
  // Pieces of one free-form curve, each continuing the previous one's range.
  double first = 0, last = 0;
  const Handle(Geom_Curve) geometry = BRep_Tool::Curve(run.front(), first, last);
  double low = RealLast(), high = RealFirst();
  for (const TopoDS_Edge& piece : run) {
    BRep_Tool::Range(piece, first, last);
    low = std::min(low, first);
    high = std::max(high, last);
  }
  return forward ? edgeOn(geometry, low, high, from, to, tolerance, TopAbs_FORWARD)
                 : edgeOn(geometry, low, high, to, from, tolerance, TopAbs_REVERSED);
}

// Free-form `next` goes on from `previous` along their one curve: their ranges
// meet where the loop passes from one to the other, and the curve runs on
// there rather than turning back (at a fold, where an image was cut).
bool continuesSmoothly(const TopoDS_Edge& previous, const TopoDS_Edge& next) {
  if (previous.Orientation() != next.Orientation()) return false;
  double previousFirst = 0, previousLast = 0, nextFirst = 0, nextLast = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(previous, previousFirst, previousLast);
  BRep_Tool::Range(next, nextFirst, nextLast);
  const bool forward = previous.Orientation() == TopAbs_FORWARD;
  const double joint = forward ? previousLast : previousFirst;
  if (std::abs(joint - (forward ? nextFirst : nextLast)) > Precision::PConfusion()) return false;
  const double step = kJointProbe * (std::max(previousLast, nextLast) - std::min(previousFirst, nextFirst));
  gp_Pnt point;
  gp_Vec before, after;
  curve->D1(joint - step, point, before);
  curve->D1(joint + step, point, after);
  return before.Dot(after) > 0;
}

TopoDS_Wire rejoinedWire(const TopoDS_Wire& wire, const TopoDS_Face& face,
                         const TopTools_IndexedDataMapOfShapeListOfShape& edgesAtVertex) {
  std::vector<TopoDS_Edge> loop;
  for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) loop.push_back(it.Current());
  const std::size_t n = loop.size();
  // Edge i continues edge i - 1 through a vertex where nothing else meets.
  const auto joins = [&](std::size_t i) {
    const TopoDS_Edge& previous = loop[(i + n - 1) % n];
    const TopoDS_Vertex joint = TopExp::FirstVertex(loop[i], true);
    if (previous.IsSame(loop[i]) || edgesAtVertex.FindFromKey(joint).Extent() != 2 ||
        !sameCurve(previous, loop[i]))
      return false;
    const GeomAbs_CurveType type = BRepAdaptor_Curve(previous).GetType();
    return type == GeomAbs_Line || type == GeomAbs_Circle || type == GeomAbs_Ellipse ||
           continuesSmoothly(previous, loop[i]);
  };
  if (n < 2) return wire;
  // Runs start at the first edge that does not continue the one before it;
  // with none, the loop is one curve all round (a whole circle in pieces).
  std::size_t opening = 0;
  while (opening < n && joins(opening)) ++opening;
  if (opening == n) opening = 0;

  BRep_Builder builder;
  TopoDS_Wire rebuilt;
  builder.MakeWire(rebuilt);
  std::vector<TopoDS_Edge> run;
  const auto flush = [&] {
    builder.Add(rebuilt, run.size() > 1 ? joined(run) : run.front());
    run.clear();
  };
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (opening + k) % n;
    if (!run.empty() && !joins(i)) flush();
    run.push_back(loop[i]);
  }
  flush();
  // The explored edges carry the wire's own orientation already.
  rebuilt.Closed(Standard_True);
  return rebuilt;
}

}  // namespace

TopoDS_Face rejoinedPieces(const TopoDS_Face& face,
                           const TopTools_IndexedDataMapOfShapeListOfShape& edgesAtVertex) {
  std::vector<TopoDS_Wire> wires;
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  wires.push_back(rejoinedWire(outer, face, edgesAtVertex));
  for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next())
    if (!it.Current().IsSame(outer))
      wires.push_back(rejoinedWire(TopoDS::Wire(it.Current()), face, edgesAtVertex));
  BRep_Builder builder;
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
  TopoDS_Face rebuilt;
  builder.MakeFace(rebuilt, surface, location, BRep_Tool::Tolerance(face));
  for (const TopoDS_Wire& wire : wires) builder.Add(rebuilt, wire);
  rebuilt.Orientation(face.Orientation());
  return rebuilt;
}

}  // namespace kernel::shadow
