// Small sketches for the kernel's region, offset and solid tests: curves drawn
// by their coordinates in a sketch plane, and the measures the tests compare.
#pragma once

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <ElSLib.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <map>
#include <vector>

namespace kernel::test {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAreaPrecision = 1e-9;

// A plane and curves drawn on it by (u, v) coordinates.
struct Sketch {
  gp_Pln plane;

  gp_Pnt at(double u, double v) const { return ElSLib::Value(u, v, plane); }
  gp_Ax2 axisAt(double u, double v) const {
    return gp_Ax2(at(u, v), plane.Axis().Direction(), plane.XAxis().Direction());
  }

  TopoDS_Edge line(double u0, double v0, double u1, double v1) const {
    return BRepBuilderAPI_MakeEdge(at(u0, v0), at(u1, v1));
  }
  TopoDS_Edge circle(double u, double v, double radius) const {
    return BRepBuilderAPI_MakeEdge(gp_Circ(axisAt(u, v), radius));
  }
  // Counter-clockwise arc about the plane's normal, angles in radians.
  TopoDS_Edge arc(double u, double v, double radius, double from, double to) const {
    return BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Circ(axisAt(u, v), radius), from, to, true).Value());
  }
  TopoDS_Edge ellipse(double u, double v, double major, double minor) const {
    return BRepBuilderAPI_MakeEdge(gp_Elips(axisAt(u, v), major, minor));
  }
  std::vector<TopoDS_Edge> rectangle(double u0, double v0, double u1, double v1) const {
    return {line(u0, v0, u1, v0), line(u1, v0, u1, v1), line(u1, v1, u0, v1), line(u0, v1, u0, v0)};
  }
};

inline Sketch xySketch() { return {gp_Pln(gp::XOY())}; }
// A plane in general position, so that model and sketch coordinates differ.
inline Sketch tiltedSketch() {
  return {gp_Pln(gp_Ax3(gp_Pnt(1.0, -2.0, 3.0), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0)))};
}

template <typename Shape>
std::vector<Shape> joined(std::vector<Shape> a, const std::vector<Shape>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline double areaOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(shape, props, kAreaPrecision);
  return props.Mass();
}

inline double volumeOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// How many edges of each curve type.
inline std::map<GeomAbs_CurveType, int> curveTypes(const std::vector<TopoDS_Edge>& edges) {
  std::map<GeomAbs_CurveType, int> counts;
  for (const TopoDS_Edge& edge : edges) ++counts[BRepAdaptor_Curve(edge).GetType()];
  return counts;
}

}  // namespace kernel::test
