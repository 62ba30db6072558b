// Images of edges by curve type: a line gives a segment, a circle or an
// ellipse gives a circle, an ellipse or (seen edge-on) a segment, in closed
// form; free-form curves are projected pole by pole and simplified where their
// image lies on a line or a circle (shadow_freeform).
#include "kernel/shadow/image.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>

#include "kernel/shadow/freeform.h"

namespace kernel::shadow {
namespace {

// Side of the grid cells (cm) that image vertices are looked up in; also the
// farthest two points are ever merged into one vertex.
constexpr double kVertexCell = 1e-3;
// Fractions along an image edge at which it is compared with an earlier image
// between the same vertices.
constexpr double kComparedFractions[] = {0.25, 0.5, 0.75};

// A circle or an ellipse, c + major cos t X + minor sin t Y.
struct Conic {
  gp_Ax2 axes;
  double major;
  double minor;
};

// The image of c + A cos t + B sin t over [first, last] (the affine image of
// a conic is one again): its principal semi-axes M and N are A and B turned
// by t* with tan 2t* = 2 A.B / (|A|^2 - |B|^2). An image no longer than
// kCollapsedImage is a point. When N is within the tolerance
// of nothing, the conic is seen edge-on and covers the segment between its
// extreme points along M; when |M| and |N| agree within it, a circle. The
// image conic runs counter-clockwise about the normal, so its parameter is
// t - t* or t* - t depending on which way M, N turn.
std::vector<ImageCurve> conicImage(const Conic& conic, double first, double last,
                                   const PlaneProjection& projection, double tolerance, double& deviation) {
  const gp_Pnt centre = projection.point(conic.axes.Location());
  const gp_Vec a = projection.vector(gp_Vec(conic.axes.XDirection()) * conic.major);
  const gp_Vec b = projection.vector(gp_Vec(conic.axes.YDirection()) * conic.minor);
  const double turn = 0.5 * std::atan2(2 * a.Dot(b), a.SquareMagnitude() - b.SquareMagnitude());
  const gp_Vec m = a * std::cos(turn) + b * std::sin(turn);
  const gp_Vec n = b * std::cos(turn) - a * std::sin(turn);
  // The image's speed is at most |M|: a short arc (some files hold arcs of no
  // length that are not marked degenerate) has a short image.
  if (m.Magnitude() * (last - first) < kCollapsedImage) return {};

  if (n.Magnitude() <= tolerance) {
    // Abscissa along M: |M| cos(t - t*), extreme where t - t* is a multiple of pi.
    deviation = n.Magnitude();
    const auto abscissa = [&](double t) { return m.Magnitude() * std::cos(t - turn); };
    double low = std::min(abscissa(first), abscissa(last));
    double high = std::max(abscissa(first), abscissa(last));
    for (double k = std::ceil((first - turn) / M_PI); turn + k * M_PI <= last; ++k) {
      low = std::min(low, abscissa(turn + k * M_PI));
      high = std::max(high, abscissa(turn + k * M_PI));
    }
    if (high - low < kCollapsedImage) return {};
    return {{new Geom_Line(centre, gp_Dir(m)), low, high}};
  }

  const bool counterClockwise = m.Crossed(n).Dot(gp_Vec(projection.normal())) > 0;
  const gp_Ax2 axes(centre, projection.normal(), gp_Dir(m));
  double start = counterClockwise ? first - turn : turn - last;
  double end = counterClockwise ? last - turn : turn - first;
  ElCLib::AdjustPeriodic(0, 2 * M_PI, Precision::PConfusion(), start, end);
  if (m.Magnitude() - n.Magnitude() <= tolerance) {
    deviation = 0.5 * (m.Magnitude() - n.Magnitude());
    return {{new Geom_Circle(axes, 0.5 * (m.Magnitude() + n.Magnitude())), start, end}};
  }
  return {{new Geom_Ellipse(axes, m.Magnitude(), n.Magnitude()), start, end}};
}

// A free-form curve projected into the plane with its parameters kept:
// B-splines and Bezier curves exactly, by their poles; anything else through
// OCCT's projection, checked at its ends.
Handle(Geom_Curve) projectedCurve(const Handle(Geom_Curve) & curve, double first, double last,
                                  const PlaneProjection& projection, double tolerance) {
  if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(curve)) {
    Handle(Geom_BSplineCurve) image = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
    for (int i = 1; i <= image->NbPoles(); ++i) image->SetPole(i, projection.point(image->Pole(i)));
    return image;
  }
  if (auto bezier = Handle(Geom_BezierCurve)::DownCast(curve)) {
    Handle(Geom_BezierCurve) image = Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
    for (int i = 1; i <= image->NbPoles(); ++i) image->SetPole(i, projection.point(image->Pole(i)));
    return image;
  }
  Handle(Geom_Curve) image = GeomProjLib::ProjectOnPlane(curve, new Geom_Plane(projection.frame()),
                                                         projection.normal(), Standard_True);
  if (image.IsNull()) return image;
  for (double t : {first, last}) {
    if (image->Value(t).Distance(projection.point(curve->Value(t))) > tolerance) return Handle(Geom_Curve)();
  }
  return image;
}

ImageCurve curveOf(const TopoDS_Edge& edge) {
  ImageCurve piece;
  piece.curve = BRep_Tool::Curve(edge, piece.first, piece.last);
  return piece;
}

gp_Pnt pointAt(const ImageCurve& piece, double fraction) {
  return piece.curve->Value(piece.first + fraction * (piece.last - piece.first));
}

}  // namespace

void EdgeImages::addWalls(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  const gp_Dir& normal = projection_.normal();
  for (int i = 1; i <= faces.Extent(); ++i) {
    const BRepAdaptor_Surface surface(TopoDS::Face(faces(i)), Standard_False);
    if (surface.GetType() == GeomAbs_Plane) {
      const gp_Ax3 position = surface.Plane().Position();
      if (std::abs(position.Direction().Dot(normal)) <= kAxisAlignment)
        lines_.emplace_back(projection_.point(position.Location()), normal.Crossed(position.Direction()));
    } else if (surface.GetType() == GeomAbs_Cylinder) {
      const gp_Cylinder cylinder = surface.Cylinder();
      if (cylinder.Axis().Direction().IsParallel(normal, kAxisAlignment))
        circles_.emplace_back(
            gp_Ax2(projection_.point(cylinder.Location()), normal, projection_.frame().XDirection()),
            cylinder.Radius());
    }
  }
}

bool EdgeImages::add(const TopoDS_Edge& edge) {
  if (BRep_Tool::Degenerated(edge)) return true;
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return false;
  TopoDS_Vertex start, end;
  TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), start, end);
  if (start.IsNull() || end.IsNull()) return false;
  const double tolerance = std::max(BRep_Tool::Tolerance(edge), Precision::Confusion());
  const int imageOfStart = vertexAt(projection_.point(BRep_Tool::Pnt(start)), BRep_Tool::Tolerance(start));
  const int imageOfEnd = vertexAt(projection_.point(BRep_Tool::Pnt(end)), BRep_Tool::Tolerance(end));

  std::vector<ImageCurve> pieces;
  double deviation = 0;
  const GeomAdaptor_Curve adaptor(curve, first, last);
  switch (adaptor.GetType()) {
    case GeomAbs_Line: {
      const gp_Pnt from = projection_.point(curve->Value(first));
      const gp_Pnt to = projection_.point(curve->Value(last));
      if (from.Distance(to) >= kCollapsedImage)
        pieces.push_back({new Geom_Line(from, gp_Dir(gp_Vec(from, to))), 0, from.Distance(to)});
      break;
    }
    case GeomAbs_Circle: {
      const gp_Circ circle = adaptor.Circle();
      pieces = conicImage({circle.Position(), circle.Radius(), circle.Radius()}, first, last, projection_,
                          tolerance, deviation);
      break;
    }
    case GeomAbs_Ellipse: {
      const gp_Elips ellipse = adaptor.Ellipse();
      pieces = conicImage({ellipse.Position(), ellipse.MajorRadius(), ellipse.MinorRadius()}, first, last,
                          projection_, tolerance, deviation);
      break;
    }
    default: {
      const Handle(Geom_Curve) projected = projectedCurve(curve, first, last, projection_, tolerance);
      if (projected.IsNull()) return false;
      const FreeformImage image = freeformImage({projected, first, last}, projection_, tolerance);
      deviation = image.deviation;
      for (const ImageCurve& piece : image.pieces)
        pieces.push_back(onKnownCurve(piece, std::max(tolerance, deviation), deviation));
    }
  }
  // An image that collapses still joins what meets at its two ends.
  if (pieces.empty()) join(imageOfStart, imageOfEnd);
  for (const ImageCurve& piece : pieces) {
    remember(piece);
    addImage(piece, imageOfStart, imageOfEnd, std::max(tolerance, deviation));
  }
  return true;
}

// The piece moved onto the first known line or circle that it lies on within
// the tolerance (adding how far it moved to `deviation`); else as it is.
ImageCurve EdgeImages::onKnownCurve(const ImageCurve& piece, double tolerance, double& deviation) const {
  if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve)) {
    // A fitted circle may stand well off the one it lies on along a short
    // arc: what counts is how far the arc's points are from the known circle.
    const gp_Circ own = circle->Circ();
    for (const gp_Circ& known : circles_) {
      double moved = 0;
      for (double f : kComparedFractions)
        moved = std::max(moved, std::abs(known.Location().Distance(ElCLib::Value(
                                             piece.first + f * (piece.last - piece.first), own)) -
                                         known.Radius()));
      if (moved > tolerance) continue;
      const double span = piece.last - piece.first;
      double start = ElCLib::Parameter(known, ElCLib::Value(piece.first, own));
      double end = ElCLib::Parameter(known, ElCLib::Value(piece.last, own));
      if (span > 2 * M_PI - Precision::PConfusion()) end = start + 2 * M_PI;
      ElCLib::AdjustPeriodic(0, 2 * M_PI, Precision::PConfusion(), start, end);
      deviation = std::max(deviation, moved);
      return {new Geom_Circle(known), start, end};
    }
  }
  if (auto line = Handle(Geom_Line)::DownCast(piece.curve)) {
    const gp_Pnt from = line->Value(piece.first), to = line->Value(piece.last);
    for (const gp_Lin& known : lines_) {
      const double moved = std::max(known.Distance(from), known.Distance(to));
      if (moved > tolerance) continue;
      const double a = ElCLib::Parameter(known, from), b = ElCLib::Parameter(known, to);
      deviation = std::max(deviation, moved);
      return {new Geom_Line(known), std::min(a, b), std::max(a, b)};
    }
  }
  return piece;
}

void EdgeImages::remember(const ImageCurve& piece) {
  if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve)) circles_.push_back(circle->Circ());
  if (auto line = Handle(Geom_Line)::DownCast(piece.curve)) lines_.push_back(line->Lin());
}

// The image vertex nearest `point` within the tolerance of either, looked up
// in the point's grid cell and its eight neighbours; a new one when none is.
// A vertex found that was joined into another gives that one.
int EdgeImages::vertexAt(const gp_Pnt& point, double tolerance) {
  tolerance = std::clamp(tolerance, Precision::Confusion(), kVertexCell);
  const long long column = std::llround(std::floor(projection_.u(point) / kVertexCell));
  const long long row = std::llround(std::floor(projection_.v(point) / kVertexCell));
  int nearest = -1;
  double nearestDistance = 0;
  for (long long i = column - 1; i <= column + 1; ++i) {
    for (long long j = row - 1; j <= row + 1; ++j) {
      const auto cell = vertexCells_.find({i, j});
      if (cell == vertexCells_.end()) continue;
      for (int index : cell->second) {
        const TopoDS_Vertex& vertex = vertices_[index];
        const double distance = BRep_Tool::Pnt(vertex).Distance(point);
        if (distance <= std::max(tolerance, BRep_Tool::Tolerance(vertex)) &&
            (nearest < 0 || distance < nearestDistance)) {
          nearest = index;
          nearestDistance = distance;
        }
      }
    }
  }
  BRep_Builder builder;
  if (nearest >= 0) {
    nearest = representative(nearest);
    builder.UpdateVertex(vertices_[nearest], BRep_Tool::Pnt(vertices_[nearest]).Distance(point));
    return nearest;
  }
  TopoDS_Vertex vertex;
  builder.MakeVertex(vertex, point, tolerance);
  vertexCells_[{column, row}].push_back(static_cast<int>(vertices_.size()));
  joinedInto_.push_back(static_cast<int>(vertices_.size()));
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

int EdgeImages::representative(int index) const {
  while (joinedInto_[index] != index) index = joinedInto_[index];
  return index;
}

// Makes two image vertices one: the earlier one stays, its tolerance grown to
// take in the other's ball.
void EdgeImages::join(int kept, int absorbed) {
  kept = representative(kept);
  absorbed = representative(absorbed);
  if (kept == absorbed) return;
  if (absorbed < kept) std::swap(kept, absorbed);
  const TopoDS_Vertex& stays = vertices_[kept];
  const TopoDS_Vertex& goes = vertices_[absorbed];
  BRep_Builder().UpdateVertex(
      stays, BRep_Tool::Pnt(stays).Distance(BRep_Tool::Pnt(goes)) + BRep_Tool::Tolerance(goes));
  joinedInto_[absorbed] = kept;
}

// The vertex for an end of an image: the image of the source edge's own
// vertex when the end falls on it, else the image vertex at that point.
int EdgeImages::endVertex(const gp_Pnt& end, int first, int last, double tolerance) {
  for (int index : {first, last}) {
    const TopoDS_Vertex& vertex = vertices_[index];
    if (BRep_Tool::Pnt(vertex).Distance(end) <= tolerance + BRep_Tool::Tolerance(vertex)) return index;
  }
  return vertexAt(end, tolerance);
}

void EdgeImages::addImage(const ImageCurve& image, int first, int last, double tolerance) {
  const gp_Pnt startPoint = image.curve->Value(image.first);
  const gp_Pnt endPoint = image.curve->Value(image.last);
  const Image added{image, endVertex(startPoint, first, last, tolerance),
                    endVertex(endPoint, first, last, tolerance), tolerance};
  BRep_Builder builder;
  builder.UpdateVertex(vertices_[added.start], BRep_Tool::Pnt(vertices_[added.start]).Distance(startPoint));
  builder.UpdateVertex(vertices_[added.end], BRep_Tool::Pnt(vertices_[added.end]).Distance(endPoint));
  images_.push_back(added);
}

// Edges are made only once every image is in, between the vertices that the
// images' ends were joined into: a line is redrawn to end on them exactly,
// other curves keep their ends and the vertices' tolerances grow to reach
// them. An image is dropped when an earlier one between the same vertices
// passes through its sample points and it through the earlier one's middle
// (the two are one curve), and when a join made the two ends of an open image
// one (it collapsed with its neighbours).
std::vector<TopoDS_Edge> EdgeImages::makeEdges() const {
  std::vector<TopoDS_Edge> edges;
  // Indices into `edges` by their pair of vertices, smaller first.
  std::map<std::pair<int, int>, std::vector<int>> edgesByEnds;
  // Vertices that took others in: the lines ending there are redrawn.
  std::vector<bool> joining(vertices_.size(), false);
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    if (joinedInto_[i] != static_cast<int>(i)) joining[representative(static_cast<int>(i))] = true;
  BRep_Builder builder;
  for (const Image& image : images_) {
    const int startIndex = representative(image.start), endIndex = representative(image.end);
    const bool line = !Handle(Geom_Line)::DownCast(image.piece.curve).IsNull();
    if (startIndex == endIndex && (line || image.start != image.end)) continue;
    std::vector<int>& between = edgesByEnds[std::minmax(startIndex, endIndex)];
    const auto repeats = [&](int earlier) {
      const ImageCurve other = curveOf(edges[earlier]);
      const double tolerance = std::max(image.tolerance, BRep_Tool::Tolerance(edges[earlier]));
      return std::all_of(std::begin(kComparedFractions), std::end(kComparedFractions),
                         [&](double f) { return other.distanceTo(pointAt(image.piece, f)) <= tolerance; }) &&
             image.piece.distanceTo(pointAt(other, 0.5)) <= tolerance;
    };
    if (std::any_of(between.begin(), between.end(), repeats)) continue;

    const TopoDS_Vertex& start = vertices_[startIndex];
    const TopoDS_Vertex& end = vertices_[endIndex];
    ImageCurve piece = image.piece;
    const gp_Pnt from = BRep_Tool::Pnt(start), to = BRep_Tool::Pnt(end);
    if (line && (joining[startIndex] || joining[endIndex]))
      piece = {new Geom_Line(from, gp_Dir(gp_Vec(from, to))), 0, from.Distance(to)};
    builder.UpdateVertex(start, from.Distance(pointAt(piece, 0)));
    builder.UpdateVertex(end, to.Distance(pointAt(piece, 1)));
    TopoDS_Edge edge;
    builder.MakeEdge(edge, piece.curve, image.tolerance);
    builder.Add(edge, start.Oriented(TopAbs_FORWARD));
    builder.Add(edge, end.Oriented(TopAbs_REVERSED));
    builder.Range(edge, piece.first, piece.last);
    between.push_back(static_cast<int>(edges.size()));
    edges.push_back(edge);
  }
  return edges;
}

}  // namespace kernel::shadow
