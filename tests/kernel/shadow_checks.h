// What the shadow tests check on every result: the covered area, the loops and
// their curve types, and the soundness the host's sketch curves rely on
// (closed loops that share vertices, no dangling edge, no edge split where
// nothing meets it, everything in the plane).
#pragma once

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cstdio>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <ostream>
#include <string>
#include <vector>

namespace kernel::shadow_checks {

// Relative precision of area integration (the quick estimate is poor on faces
// bounded by B-splines).
constexpr double kAreaPrecision = 1e-9;
// Two pieces of one line or circle: directions parallel to this, centres and
// radii equal to this (cm).
constexpr double kSameCurve = 1e-9;
// How far (cm) from the plane a shadow's curve may stray.
constexpr double kInPlane = 1e-7;

// Edges by curve type, in this order: lines, circles, ellipses, B-splines,
// anything else.
struct CurveCounts {
  int lines = 0;
  int circles = 0;
  int ellipses = 0;
  int bsplines = 0;
  int others = 0;
  bool operator==(const CurveCounts& o) const {
    return lines == o.lines && circles == o.circles && ellipses == o.ellipses && bsplines == o.bsplines &&
           others == o.others;
  }
};

inline std::ostream& operator<<(std::ostream& out, const CurveCounts& c) {
  return out << "{lines " << c.lines << ", circles " << c.circles << ", ellipses " << c.ellipses
             << ", bsplines " << c.bsplines << ", others " << c.others << "}";
}

struct ShadowFacts {
  double area = 0;
  int faces = 0;
  int loops = 0;
  CurveCounts curves;
  int invalidFaces = 0;
  // Loops whose edges do not chain end to start, through shared vertices,
  // into one closed loop.
  int openLoops = 0;
  int danglingEdges = 0;
  // Vertices joining nothing but two pieces of one line or one circle.
  int needlessSplits = 0;
  // Loops that wind the wrong way about the plane's normal: outer loops must
  // run counter-clockwise, holes clockwise.
  int misturnedLoops = 0;
  double offPlane = 0;
};

inline double areaOf(const TopoDS_Shape& face) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(face, properties, kAreaPrecision);
  return properties.Mass();
}

inline bool chainsClosed(const TopoDS_Wire& wire, const TopoDS_Face& face) {
  int edges = 0;
  for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next()) ++edges;
  std::vector<TopoDS_Edge> chain;
  for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) chain.push_back(it.Current());
  if (chain.empty() || static_cast<int>(chain.size()) != edges) return false;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const TopoDS_Edge& next = chain[(i + 1) % chain.size()];
    if (!TopExp::LastVertex(chain[i], true).IsSame(TopExp::FirstVertex(next, true))) return false;
  }
  return true;
}

// Twice the signed area a loop encloses about the plane's normal, from
// points sampled along its edges in loop order.
inline double windingAbout(const TopoDS_Wire& wire, const TopoDS_Face& face, const gp_Pln& plane) {
  const gp_Ax3 frame(plane.Location(), plane.Axis().Direction(), plane.XAxis().Direction());
  std::vector<gp_Pnt2d> polygon;
  for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) {
    const BRepAdaptor_Curve curve(it.Current());
    const bool forward = it.Current().Orientation() == TopAbs_FORWARD;
    for (int i = 0; i < 32; ++i) {
      const double f = forward ? i / 32.0 : 1 - i / 32.0;
      const gp_Vec v(frame.Location(), curve.Value(curve.FirstParameter() +
                                                   f * (curve.LastParameter() - curve.FirstParameter())));
      polygon.emplace_back(v.Dot(gp_Vec(frame.XDirection())), v.Dot(gp_Vec(frame.YDirection())));
    }
  }
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const gp_Pnt2d& a = polygon[i];
    const gp_Pnt2d& b = polygon[(i + 1) % polygon.size()];
    twice += a.X() * b.Y() - a.Y() * b.X();
  }
  return twice;
}

inline bool samePieces(const TopoDS_Edge& a, const TopoDS_Edge& b) {
  const BRepAdaptor_Curve ca(a), cb(b);
  if (ca.GetType() != cb.GetType()) return false;
  if (ca.GetType() == GeomAbs_Line)
    return ca.Line().Direction().IsParallel(cb.Line().Direction(), kSameCurve);
  if (ca.GetType() == GeomAbs_Circle)
    return ca.Circle().Location().Distance(cb.Circle().Location()) < kSameCurve &&
           std::abs(ca.Circle().Radius() - cb.Circle().Radius()) < kSameCurve;
  if (ca.GetType() == GeomAbs_Ellipse)
    return ca.Ellipse().Location().Distance(cb.Ellipse().Location()) < kSameCurve &&
           std::abs(ca.Ellipse().MajorRadius() - cb.Ellipse().MajorRadius()) < kSameCurve &&
           std::abs(ca.Ellipse().MinorRadius() - cb.Ellipse().MinorRadius()) < kSameCurve;
  double first = 0, last = 0;
  return BRep_Tool::Curve(a, first, last) == BRep_Tool::Curve(b, first, last);
}

inline void count(const BRepAdaptor_Curve& curve, CurveCounts& counts) {
  switch (curve.GetType()) {
    case GeomAbs_Line:
      ++counts.lines;
      break;
    case GeomAbs_Circle:
      ++counts.circles;
      break;
    case GeomAbs_Ellipse:
      ++counts.ellipses;
      break;
    case GeomAbs_BSplineCurve:
      ++counts.bsplines;
      break;
    default:
      ++counts.others;
  }
}

inline ShadowFacts factsOf(const TopoDS_Shape& shadow, const gp_Pln& plane) {
  ShadowFacts facts;
  for (TopExp_Explorer f(shadow, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    ++facts.faces;
    facts.area += areaOf(face);
    if (!BRepCheck_Analyzer(face).IsValid()) ++facts.invalidFaces;
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
      const TopoDS_Wire& wire = TopoDS::Wire(w.Current());
      ++facts.loops;
      if (!chainsClosed(wire, face)) ++facts.openLoops;
      if ((windingAbout(wire, face, plane) > 0) != wire.IsSame(outer)) ++facts.misturnedLoops;
    }
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      if (edge.Orientation() == TopAbs_INTERNAL || edge.Orientation() == TopAbs_EXTERNAL)
        ++facts.danglingEdges;
      const BRepAdaptor_Curve curve(edge);
      count(curve, facts.curves);
      for (int i = 0; i <= 8; ++i) {
        const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8;
        facts.offPlane = std::max(facts.offPlane, plane.Distance(curve.Value(t)));
      }
    }
  }
  TopTools_IndexedDataMapOfShapeListOfShape edgesAtVertex;
  TopExp::MapShapesAndUniqueAncestors(shadow, TopAbs_VERTEX, TopAbs_EDGE, edgesAtVertex);
  for (int i = 1; i <= edgesAtVertex.Extent(); ++i) {
    const TopTools_ListOfShape& edges = edgesAtVertex(i);
    if (edges.Extent() == 2 && samePieces(TopoDS::Edge(edges.First()), TopoDS::Edge(edges.Last())))
      ++facts.needlessSplits;
  }
  return facts;
}

inline void expectSound(const ShadowFacts& facts) {
  EXPECT_EQ(facts.invalidFaces, 0);
  EXPECT_EQ(facts.openLoops, 0);
  EXPECT_EQ(facts.danglingEdges, 0);
  EXPECT_EQ(facts.needlessSplits, 0);
  EXPECT_EQ(facts.misturnedLoops, 0);
  EXPECT_EQ(facts.curves.others, 0);
  EXPECT_LT(facts.offPlane, kInPlane);
}

// The shadow's edges in order, each as its curve type and end points.
inline std::vector<std::string> edgeSequence(const TopoDS_Shape& shadow) {
  std::vector<std::string> sequence;
  for (TopExp_Explorer e(shadow, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    const gp_Pnt a = curve.Value(curve.FirstParameter());
    const gp_Pnt b = curve.Value(curve.LastParameter());
    char text[160];
    std::snprintf(text, sizeof text, "%d (%.12g %.12g %.12g) (%.12g %.12g %.12g)",
                  static_cast<int>(curve.GetType()), a.X(), a.Y(), a.Z(), b.X(), b.Y(), b.Z());
    sequence.emplace_back(text);
  }
  return sequence;
}

}  // namespace kernel::shadow_checks
