// Precise area and volume properties.
#include "kernel/surface_properties.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

namespace kernel {
namespace {

// Relative precision of the area and volume integrations.
constexpr double kAreaPrecision = 1e-9;
constexpr double kVolumePrecision = 1e-9;
// Gauss-Legendre points per piece of an edge, and pieces per span of its
// curve between breaks in its second derivative: exact on lines and conics
// to rounding, and on B-spline spans to far below 1e-12 relative.
constexpr int kGaussPoints = 10;
constexpr int kPiecesPerSpan = 4;

}  // namespace

GProp_GProps surfaceProperties(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties, kAreaPrecision);
  return properties;
}

double surfaceArea(const TopoDS_Shape& shape) { return surfaceProperties(shape).Mass(); }

namespace {

bool hasExtrusionFace(const TopoDS_Shape& shape) {
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
    if (BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType() == GeomAbs_SurfaceOfExtrusion) return true;
  return false;
}

}  // namespace

// The integration goes wrong on faces swept from a B-spline curve (a prism of
// a layer's outline came out 1.2 % small, and changed by 2 % with the
// precision asked), while it holds on the same faces as B-spline surfaces:
// so such a shape is measured on a B-spline copy (as it is, should the copy
// fail).
double solidVolume(const TopoDS_Shape& shape, double relativePrecision) {
  TopoDS_Shape measured = shape;
  if (hasExtrusionFace(shape)) {
    try {
      BRepBuilderAPI_NurbsConvert copy(shape, /*copy=*/Standard_True);
      if (copy.IsDone()) measured = copy.Shape();
    } catch (const Standard_Failure&) {
      // measured as it is
    }
  }
  GProp_GProps properties;
  BRepGProp::VolumeProperties(measured, properties, relativePrecision);
  return properties.Mass();
}

double solidVolume(const TopoDS_Shape& shape) { return solidVolume(shape, kVolumePrecision); }

// Half the integral of (r x dr).n along the face's edges (each in its
// orientation on the face, from vertex to vertex), r taken from a point of
// the plane so that the terms stay small.
double planarFaceArea(const TopoDS_Face& face) {
  TopLoc_Location location;
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
  if (plane.IsNull()) return surfaceArea(face);
  const gp_Ax3 frame = plane->Position().Transformed(location.Transformation());
  const gp_Vec normal = gp_Vec(frame.Direction()) * (face.Orientation() == TopAbs_REVERSED ? -1 : 1);
  math_Vector points(1, kGaussPoints), weights(1, kGaussPoints);
  math::GaussPoints(kGaussPoints, points);
  math::GaussWeights(kGaussPoints, weights);
  double twice = 0;
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
    if (BRep_Tool::Degenerated(edge)) continue;
    const BRepAdaptor_Curve curve(edge);
    const double sign = edge.Orientation() == TopAbs_REVERSED ? -1 : 1;
    // Straight joins from the start vertex to the curve's start and from its
    // end to the end vertex: the curve may stop anywhere within the vertex's
    // tolerance, and an open chain's integral would depend on the origin.
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), first, last);
    if (!first.IsNull() && !last.IsNull()) {
      const gp_Vec start(frame.Location(), BRep_Tool::Pnt(first)),
          end(frame.Location(), BRep_Tool::Pnt(last));
      const gp_Vec curveStart(frame.Location(), curve.Value(curve.FirstParameter()));
      const gp_Vec curveEnd(frame.Location(), curve.Value(curve.LastParameter()));
      twice += sign * (start.Crossed(curveStart) + curveEnd.Crossed(end)).Dot(normal);
    }
    TColStd_Array1OfReal breaks(1, curve.NbIntervals(GeomAbs_C2) + 1);
    curve.Intervals(breaks, GeomAbs_C2);
    for (int span = breaks.Lower(); span < breaks.Upper(); ++span) {
      const double step = (breaks(span + 1) - breaks(span)) / kPiecesPerSpan;
      for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
        const double middle = breaks(span) + (piece + 0.5) * step;
        for (int k = 1; k <= kGaussPoints; ++k) {
          gp_Pnt p;
          gp_Vec d;
          curve.D1(middle + 0.5 * step * points(k), p, d);
          twice += sign * gp_Vec(frame.Location(), p).Crossed(d).Dot(normal) * 0.5 * step * weights(k);
        }
      }
    }
  }
  return 0.5 * twice;
}

}  // namespace kernel
