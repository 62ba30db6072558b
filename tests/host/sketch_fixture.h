// A fixture for the sketch and feature tests: a running host, sketches on
// chosen planes, curves drawn in a few words, and the measures the tests
// compare (areas of profiles, volumes of bodies, how curves join).
#pragma once

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <map>
#include <string>
#include <vector>

#include "support/host_fixture.h"

namespace sketch_test {

using adsk::core::ObjectCollection;
using adsk::core::Point3D;
using adsk::core::Ptr;
using namespace adsk::fusion;

constexpr double kPi = 3.14159265358979323846;

inline Ptr<Point3D> at(double x, double y) { return Point3D::create(x, y, 0.0); }

inline double volumeOf(const Ptr<BRepBody>& body) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(adsk::testing::shapeOf(body), props);
  return props.Mass();
}

inline double areaOf(const Ptr<Profile>& profile) { return profile->areaProperties()->area(); }

inline double totalArea(const Ptr<Profiles>& profiles) {
  double area = 0.0;
  for (size_t i = 0; i < profiles->count(); ++i) area += areaOf(profiles->item(i));
  return area;
}

// The areas of the sketch's profiles, in the sketch's profile order.
inline std::vector<double> profileAreas(const Ptr<Sketch>& sketch) {
  std::vector<double> areas;
  Ptr<Profiles> profiles = sketch->profiles();
  for (size_t i = 0; i < profiles->count(); ++i) areas.push_back(areaOf(profiles->item(i)));
  return areas;
}

// Curve kinds by their object type names, without the namespace.
inline std::map<std::string, int> kindsOf(const Ptr<ObjectCollection>& curves) {
  std::map<std::string, int> kinds;
  for (size_t i = 0; i < curves->count(); ++i) {
    std::string type = curves->item(i)->objectType();
    kinds[type.substr(type.rfind(':') + 1)]++;
  }
  return kinds;
}

inline std::map<std::string, int> kindsOf(const Ptr<Sketch>& sketch) {
  Ptr<ObjectCollection> curves = ObjectCollection::create();
  Ptr<SketchCurves> all = sketch->sketchCurves();
  for (size_t i = 0; i < all->count(); ++i) curves->add(all->item(i));
  return kindsOf(curves);
}

// The start and end sketch points of an open curve of any kind (empty for
// circles and ellipses).
inline std::pair<Ptr<SketchPoint>, Ptr<SketchPoint>> endsOf(const Ptr<adsk::core::Base>& curve) {
  if (Ptr<SketchLine> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchArc> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchEllipticalArc> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchConicCurve> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchFittedSpline> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchFixedSpline> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  if (Ptr<SketchControlPointSpline> c = curve) return {c->startSketchPoint(), c->endSketchPoint()};
  return {};
}

// True when the open curves form closed loops joined at shared sketch
// points (every point used by an even number of curve ends), and every
// curve's geometry starts and ends at its points.
inline ::testing::AssertionResult loopsAreClosed(const Ptr<ObjectCollection>& curves) {
  std::map<const SketchPoint*, int> uses;
  for (size_t i = 0; i < curves->count(); ++i) {
    auto [start, end] = endsOf(curves->item(i));
    if (!start) continue;
    ++uses[start.get()];
    ++uses[end.get()];
    Ptr<SketchCurve> curve = curves->item(i);
    Ptr<adsk::core::CurveEvaluator3D> evaluator = curve->geometry()->evaluator();
    double from = 0, to = 0;
    Ptr<Point3D> first, last;
    evaluator->getParameterExtents(from, to);
    evaluator->getPointAtParameter(from, first);
    evaluator->getPointAtParameter(to, last);
    if (!first->isEqualToByTolerance(start->geometry(), 1e-6) ||
        !last->isEqualToByTolerance(end->geometry(), 1e-6))
      return ::testing::AssertionFailure() << "curve " << i << " does not end at its sketch points";
  }
  for (const auto& [point, count] : uses)
    if (count % 2 != 0)
      return ::testing::AssertionFailure() << "a point is used by " << count << " curve ends";
  return ::testing::AssertionSuccess();
}

class SketchTest : public test_support::HostTest {
 protected:
  // A sketch on the plane z = height with its normal along +z, its axes the
  // model's (made on the top face of a helper block far away).
  Ptr<Sketch> sketchAtHeight(double height = 0.0) {
    Ptr<BRepBody> helper = addBox(1, 1, 1, 500, 500, height - 1);
    return sketchOn(faceFacing(helper, 0, 0, 1));
  }

  // A sketch on a plane in general position (a face of a turned helper
  // block), so that sketch and model coordinates differ.
  Ptr<Sketch> tiltedSketch() {
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 2, 3)), 0.7);
    Ptr<BRepBody> helper =
        adsk::testing::addBody(BRepPrimAPI_MakeBox(gp_Pnt(300, 300, 300), 1, 1, 1).Shape().Moved(turn));
    return sketchOn(helper->faces()->item(0));
  }

  Ptr<Sketch> sketchOn(const Ptr<adsk::core::Base>& planarEntity) {
    Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
    Ptr<ConstructionPlaneInput> input = planes->createInput();
    input->setByOffset(planarEntity, adsk::core::ValueInput::createByReal(0.0));
    return root()->sketches()->add(planes->add(input));
  }

  static Ptr<SketchLineList> rectangle(const Ptr<Sketch>& sketch, double x0, double y0, double x1,
                                       double y1) {
    return sketch->sketchCurves()->sketchLines()->addThreePointRectangle(at(x0, y0), at(x1, y0), at(x1, y1));
  }

  static Ptr<ObjectCollection> allCurves(const Ptr<Sketch>& sketch) {
    Ptr<ObjectCollection> curves = ObjectCollection::create();
    Ptr<SketchCurves> all = sketch->sketchCurves();
    for (size_t i = 0; i < all->count(); ++i) curves->add(all->item(i));
    return curves;
  }
};

}  // namespace sketch_test
