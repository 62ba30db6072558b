// Outlines in closed form where they are iso-curves of the face's surface, by
// hidden-line removal elsewhere.
//
// On a cylinder or a cone the outlines are rulings, on a sphere or a torus
// whose axis lies along or across the view they are circles of latitude or
// longitude: iso-curves at parameters solved from normal . view = 0, clipped
// to the face by hatching its parameter domain. Hidden-line removal handles
// every other curved face; its outlines are exact on quadrics but approximate
// a torus's circles by B-splines about 1e-5 cm off, which would lie beside the
// exact circles of neighbouring edges.
#include "kernel/shadow/outline.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dHatch_Hatcher.hxx>
#include <Geom2dHatch_Intersector.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Surface.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HatchGen_Domain.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <algorithm>
#include <cmath>

namespace kernel::shadow {
namespace {

// Tolerances of hatching a face's parameter domain (those OCCT's own iso-line
// builder uses).
constexpr double kHatchIntersection = 1e-10;
constexpr double kHatchConfusion = 1e-8;
// An iso-curve this close (in parameter) to the bounds of the face's domain
// runs along the face's boundary, whose edges are projected anyway.
constexpr double kOnDomainBound = 1e-9;
// A tangent whose image is shorter than this fraction of it (or of 1 cm)
// points too nearly along the view to give a face's own in-plane axis.
constexpr double kOwnAxisLength = 1e-3;

// An iso-curve of a surface: the curve at u = value (running along v) or at
// v = value (running along u).
struct Iso {
  bool atU;
  double value;
};

// The outlines of a surface as iso-curves: none where its outline is its
// boundary (a plane, a cylinder along the view); no value where they are not
// iso-curves.
std::optional<std::vector<Iso>> isoOutlines(const BRepAdaptor_Surface& surface, const gp_Dir& view) {
  const auto components = [&](const gp_Ax3& axes) {
    return gp_XYZ(axes.XDirection().Dot(view), axes.YDirection().Dot(view), axes.Direction().Dot(view));
  };
  switch (surface.GetType()) {
    case GeomAbs_Plane:
      return std::vector<Iso>{};
    case GeomAbs_Cylinder: {
      // Normal cos u X + sin u Y: square to the view at u = phi +- pi/2.
      const gp_XYZ c = components(surface.Cylinder().Position());
      if (std::hypot(c.X(), c.Y()) <= kAxisAlignment) return std::vector<Iso>{};
      const double phi = std::atan2(c.Y(), c.X());
      return std::vector<Iso>{{true, phi + M_PI / 2}, {true, phi - M_PI / 2}};
    }
    case GeomAbs_Cone: {
      // Normal cos a (cos u X + sin u Y) - sin a Z, a the half angle.
      const gp_XYZ c = components(surface.Cone().Position());
      const double across = std::hypot(c.X(), c.Y());
      if (across <= kAxisAlignment) return std::vector<Iso>{};
      const double cosine = std::tan(surface.Cone().SemiAngle()) * c.Z() / across;
      if (std::abs(cosine) > 1) return std::vector<Iso>{};
      const double phi = std::atan2(c.Y(), c.X());
      return std::vector<Iso>{{true, phi + std::acos(cosine)}, {true, phi - std::acos(cosine)}};
    }
    case GeomAbs_Sphere: {
      // Normal cos v (cos u X + sin u Y) + sin v Z.
      const gp_XYZ c = components(surface.Sphere().Position());
      if (std::hypot(c.X(), c.Y()) <= kAxisAlignment) return std::vector<Iso>{{false, 0}};
      if (std::abs(c.Z()) > kAxisAlignment) return std::nullopt;
      const double phi = std::atan2(c.Y(), c.X());
      return std::vector<Iso>{{true, phi + M_PI / 2}, {true, phi - M_PI / 2}};
    }
    case GeomAbs_Torus: {
      // Normal cos v (cos u X + sin u Y) + sin v Z.
      const gp_XYZ c = components(surface.Torus().Position());
      if (std::hypot(c.X(), c.Y()) <= kAxisAlignment) return std::vector<Iso>{{false, 0}, {false, M_PI}};
      if (std::abs(c.Z()) > kAxisAlignment) return std::nullopt;
      const double phi = std::atan2(c.Y(), c.X());
      return std::vector<Iso>{
          {false, M_PI / 2}, {false, -M_PI / 2}, {true, phi + M_PI / 2}, {true, phi - M_PI / 2}};
    }
    default:
      return std::nullopt;
  }
}

// The spans of the iso-line (in its own parameter) that lie inside the face,
// found by hatching the face's parameter domain along it. False when an edge
// has no curve on the face.
bool insideSpans(const TopoDS_Face& face, const Iso& iso, double value, double low, double high,
                 std::vector<std::pair<double, double>>& spans) {
  Geom2dHatch_Hatcher hatcher(Geom2dHatch_Intersector(kHatchIntersection, kHatchIntersection),
                              kHatchConfusion, kHatchConfusion, Standard_True, Standard_False);
  for (TopExp_Explorer it(face.Oriented(TopAbs_FORWARD), TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (curve.IsNull()) return false;
    if (first == last) continue;
    hatcher.AddElement(Geom2dAdaptor_Curve(curve, first, last), edge.Orientation());
  }
  const Handle(Geom2d_Line) line = iso.atU ? new Geom2d_Line(gp_Pnt2d(value, 0), gp_Dir2d(0, 1))
                                           : new Geom2d_Line(gp_Pnt2d(0, value), gp_Dir2d(1, 0));
  const int hatching = hatcher.AddHatching(Geom2dAdaptor_Curve(line, low, high));
  hatcher.Trim(hatching);
  hatcher.ComputeDomains(hatching);
  if (!hatcher.IsDone(hatching)) return false;
  for (int i = 1; i <= hatcher.NbDomains(hatching); ++i) {
    const HatchGen_Domain& domain = hatcher.Domain(hatching, i);
    const double from = domain.HasFirstPoint() ? domain.FirstPoint().Parameter() : low;
    const double to = domain.HasSecondPoint() ? domain.SecondPoint().Parameter() : high;
    if (to - from > Precision::PConfusion()) spans.emplace_back(from, to);
  }
  return true;
}

// The edges of the iso-curve inside the face, at every period of the
// parameter that falls strictly within the face's domain.
bool addIsoEdges(const TopoDS_Face& face, const BRepAdaptor_Surface& surface, const Iso& iso,
                 std::vector<TopoDS_Edge>& edges) {
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
  const double low = iso.atU ? uMin : vMin;
  const double high = iso.atU ? uMax : vMax;
  const bool periodic = iso.atU ? surface.IsUPeriodic() : surface.IsVPeriodic();
  const double period = periodic ? (iso.atU ? surface.UPeriod() : surface.VPeriod()) : 0;
  double value = iso.value;
  if (periodic) value -= period * std::floor((value - low) / period);
  const Handle(Geom_Surface) geometry = BRep_Tool::Surface(face);
  for (; value < high - kOnDomainBound; value += period) {
    if (value > low + kOnDomainBound) {
      std::vector<std::pair<double, double>> spans;
      if (!insideSpans(face, iso, value, iso.atU ? vMin : uMin, iso.atU ? vMax : uMax, spans)) return false;
      const Handle(Geom_Curve) curve = iso.atU ? geometry->UIso(value) : geometry->VIso(value);
      for (const auto& [from, to] : spans) edges.push_back(BRepBuilderAPI_MakeEdge(curve, from, to));
    }
    if (!periodic) break;
  }
  return true;
}

// The frame that hidden-line removal sees a face in: its outlines are
// approximations, which change with the frame, so the frame is the face's
// own (a point of its surface and the image of a tangent there) and moves
// with it, whatever the plane's in-plane axes.
gp_Ax2 ownFrame(const TopoDS_Face& face, const PlaneProjection& projection) {
  const BRepAdaptor_Surface surface(face, Standard_False);
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
  gp_Pnt point;
  gp_Vec du, dv;
  surface.D1(0.5 * (uMin + uMax), 0.5 * (vMin + vMax), point, du, dv);
  const gp_Dir& normal = projection.normal();
  for (const gp_Vec& tangent : {du, dv}) {
    const gp_Vec across = projection.vector(tangent);
    if (across.Magnitude() > kOwnAxisLength * std::max(1.0, tangent.Magnitude()))
      return gp_Ax2(projection.point(point), normal, gp_Dir(across));
  }
  return gp_Ax2(projection.point(point), normal);
}

// Outlines of each face by hidden-line removal in the face's own frame, as
// 3D edges.
void addHiddenLineOutlines(const TopoDS_Face& face, const PlaneProjection& projection,
                           std::vector<TopoDS_Edge>& edges) {
  Handle(HLRBRep_Algo) algorithm = new HLRBRep_Algo();
  algorithm->Add(face);
  algorithm->Projector(HLRAlgo_Projector(ownFrame(face, projection)));
  algorithm->Update();
  HLRBRep_HLRToShape toShape(algorithm);
  for (const bool visible : {true, false}) {
    const TopoDS_Shape found = toShape.CompoundOfEdges(HLRBRep_OutLine, visible, Standard_True);
    if (found.IsNull()) continue;
    for (TopExp_Explorer it(found, TopAbs_EDGE); it.More(); it.Next())
      edges.push_back(TopoDS::Edge(it.Current()));
  }
}

}  // namespace

std::optional<std::vector<TopoDS_Edge>> outlines(const TopoDS_Shape& shape,
                                                 const PlaneProjection& projection) {
  std::vector<TopoDS_Edge> edges;
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    const BRepAdaptor_Surface surface(face, Standard_False);
    const std::optional<std::vector<Iso>> isos = isoOutlines(surface, projection.normal());
    if (!isos) {
      addHiddenLineOutlines(face, projection, edges);
      continue;
    }
    for (const Iso& iso : *isos)
      if (!addIsoEdges(face, surface, iso, edges)) return std::nullopt;
  }
  return edges;
}

}  // namespace kernel::shadow
