// A running host with one sketch on a plane at z = 0, and makers of the
// sketch curves the curve-utility tests walk: every curve is drawn by its
// sketch coordinates through the host's own creation calls.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfEllipse.hxx>
#include <cmath>
#include <gp_Elips.hxx>
#include <vector>

#include "support/host_fixture.h"

namespace test_support {

using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::fusion::SketchCurve;

constexpr double kPi = 3.14159265358979323846;

class CurveTest : public HostTest {
 public:
  void SetUp() override {
    HostTest::SetUp();
    // The top face of a box under z = 0; its sketch is where every curve goes.
    adsk::core::Ptr<adsk::fusion::BRepBody> base = addBox(4, 4, 1, -2, -2, -1);
    sketch_ = root()->sketches()->add(faceFacing(base, 0, 0, 1));
    ASSERT_TRUE(sketch_);
  }

  static Ptr<Point3D> at(double x, double y) { return Point3D::create(x, y, 0); }

  Ptr<SketchCurve> line(double x0, double y0, double x1, double y1) const {
    return checked(sketch_->sketchCurves()->sketchLines()->addByTwoPoints(at(x0, y0), at(x1, y1)));
  }
  // Counter-clockwise for a positive sweep (radians).
  Ptr<SketchCurve> arc(double cx, double cy, double x0, double y0, double sweep) const {
    return checked(
        sketch_->sketchCurves()->sketchArcs()->addByCenterStartSweep(at(cx, cy), at(x0, y0), sweep));
  }
  Ptr<SketchCurve> circle(double cx, double cy, double radius) const {
    return checked(sketch_->sketchCurves()->sketchCircles()->addByCenterRadius(at(cx, cy), radius));
  }
  Ptr<SketchCurve> ellipse(double cx, double cy, double major, double minor) const {
    return checked(
        sketch_->sketchCurves()->sketchEllipses()->add(at(cx, cy), at(cx + major, cy), at(cx, cy + minor)));
  }
  Ptr<SketchCurve> conic(double x0, double y0, double x1, double y1, double apexX, double apexY,
                         double rho) const {
    return checked(
        sketch_->sketchCurves()->sketchConicCurves()->add(at(x0, y0), at(x1, y1), at(apexX, apexY), rho));
  }
  Ptr<SketchCurve> fittedSpline(const std::vector<std::pair<double, double>>& points) const {
    return checked(sketch_->sketchCurves()->sketchFittedSplines()->add(collection(points)));
  }
  Ptr<SketchCurve> controlPointSpline(const std::vector<std::pair<double, double>>& points) const {
    return checked(sketch_->sketchCurves()->sketchControlPointSplines()->add(
        collection(points), adsk::fusion::SplineDegreeThree));
  }
  // A cubic Bezier segment.
  Ptr<SketchCurve> fixedSpline(const std::vector<std::pair<double, double>>& points) const {
    std::vector<Ptr<Point3D>> poles;
    for (const auto& [x, y] : points) poles.push_back(at(x, y));
    const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 1};
    return checked(sketch_->sketchCurves()->sketchFixedSplines()->addByNurbsCurve(
        adsk::core::NurbsCurve3D::createNonRational(poles, 3, knots, false)));
  }
  // The host makes elliptical arcs only by projection: this one is the
  // outline of a prism over half an ellipse (major 2 along x, minor 1),
  // taken from the projected curves.
  Ptr<SketchCurve> ellipticalArc() const {
    const gp_Elips ellipse(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()), 2, 1);
    const TopoDS_Edge half = BRepBuilderAPI_MakeEdge(GC_MakeArcOfEllipse(ellipse, 0, kPi, true).Value());
    const TopoDS_Edge chord = BRepBuilderAPI_MakeEdge(gp_Pnt(-2, 0, 1), gp_Pnt(2, 0, 1));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(half, chord).Wire());
    adsk::core::Ptr<adsk::core::ObjectCollection> projected =
        sketch_->project(adsk::testing::addBody(BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, 1)).Shape()));
    for (size_t i = 0; projected && i < projected->count(); ++i) {
      if (Ptr<adsk::fusion::SketchEllipticalArc> arc = projected->item(i)) return arc;
    }
    ADD_FAILURE() << "the projection gave no elliptical arc";
    return nullptr;
  }

  Ptr<adsk::fusion::Sketch> sketch_;

 private:
  static Ptr<SketchCurve> checked(const Ptr<SketchCurve>& curve) {
    EXPECT_TRUE(curve) << "the host refused to make the curve";
    return curve;
  }
  static Ptr<adsk::core::ObjectCollection> collection(const std::vector<std::pair<double, double>>& points) {
    Ptr<adsk::core::ObjectCollection> items = adsk::core::ObjectCollection::create();
    for (const auto& [x, y] : points) items->add(at(x, y));
    return items;
  }
};

// A sketch curve of a kind the curve utilities don't know.
class ForeignCurve : public SketchCurve {
 public:
  const char* objectType() const override { return "adsk::fusion::SketchSpiral"; }
  double length() const override { return 1; }
  Ptr<adsk::fusion::Sketch> parentSketch() const override { return nullptr; }
  bool deleteMe() override { return false; }

 protected:
  Ptr<adsk::core::Curve3D> sketchCurveGeometry() const override { return nullptr; }
};

// Sketch-space coordinates compared to 1e-9 cm.
inline ::testing::AssertionResult near(const Ptr<Point3D>& point, double x, double y,
                                       double tolerance = 1e-9) {
  if (!point) return ::testing::AssertionFailure() << "no point";
  if (std::abs(point->x() - x) <= tolerance && std::abs(point->y() - y) <= tolerance &&
      std::abs(point->z()) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << point->x() << ", " << point->y() << ", " << point->z()
                                       << ") is not (" << x << ", " << y << ", 0)";
}

inline ::testing::AssertionResult samePoint(const Ptr<Point3D>& a, const Ptr<Point3D>& b) {
  if (!b) return ::testing::AssertionFailure() << "no point to compare with";
  return near(a, b->x(), b->y());
}

}  // namespace test_support
