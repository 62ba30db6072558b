// A fixture for the outline steps of the silhouette build: two sketches on
// the spindle-face plane of a real orientation whose opening direction runs
// along the part's x axis, so that the jaw frame is a real rotation of
// sketch space. Outlines are drawn from jaw-frame coordinates; what the
// steps give back is read in the jaw frame again.
#pragma once

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "support/host_fixture.h"
#include "support/log_lines.h"
#include "util/gripnests_orientation.h"

namespace test_support {

class JawFrameSketchTest : public HostTest {
 public:
  using Point = std::pair<double, double>;  // jaw-frame x, y

  void SetUp() override {
    HostTest::SetUp();
    adsk::core::Ptr<adsk::fusion::BRepBody> part = addBox(4, 4, 1, 20, 20, 0);
    orientation =
        std::make_unique<util::GripnestsOrientation>(faceFacing(part, 0, 0, 1), faceFacing(part, 1, 0, 0));
    ASSERT_TRUE(orientation->valid);
    adsk::core::Ptr<adsk::fusion::ConstructionPlane> plane = orientation->createSpindleFacePlane();
    ASSERT_TRUE(plane);
    outline = root()->sketches()->add(plane);
    target = root()->sketches()->add(plane);
    ASSERT_TRUE(outline && target);
    M = orientation->getJawFrameTransform(outline);
    Minv = M->copy();
    ASSERT_TRUE(Minv->invert());
  }

  // A fresh host and sketches, for one case of a table.
  void restart() {
    TearDown();
    SetUp();
  }

  // The sketch-space point at jaw-frame (x, y).
  adsk::core::Ptr<adsk::core::Point3D> sk(double x, double y) const {
    adsk::core::Ptr<adsk::core::Point3D> p = adsk::core::Point3D::create(x, y, 0);
    p->transformBy(M);
    return p;
  }
  // The jaw-frame coordinates of a sketch-space point.
  Point jaw(const adsk::core::Ptr<adsk::core::Point3D>& p) const {
    adsk::core::Ptr<adsk::core::Point3D> q = p->copy();
    q->transformBy(Minv);
    return {q->x(), q->y()};
  }

  void line(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, Point a, Point b) const {
    ASSERT_TRUE(
        sketch->sketchCurves()->sketchLines()->addByTwoPoints(sk(a.first, a.second), sk(b.first, b.second)));
  }
  // Lines through the corners, closed back to the first when `closed`.
  void polygon(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, const std::vector<Point>& corners,
               bool closed = true) const {
    for (size_t i = 0; i + 1 < corners.size(); ++i) line(sketch, corners[i], corners[i + 1]);
    if (closed) line(sketch, corners.back(), corners.front());
  }
  void rectangle(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, double x0, double y0, double x1,
                 double y1) const {
    polygon(sketch, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }
  // The arc from a through m to b.
  void arc(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, Point a, Point m, Point b) const {
    ASSERT_TRUE(sketch->sketchCurves()->sketchArcs()->addByThreePoints(
        sk(a.first, a.second), sk(m.first, m.second), sk(b.first, b.second)));
  }

  static double volumeOf(const adsk::core::Ptr<adsk::fusion::BRepBody>& body) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(adsk::testing::shapeOf(body), props);
    return props.Mass();
  }
  static bool near(Point a, Point b, double tolerance = 1e-6) {
    return std::abs(a.first - b.first) < tolerance && std::abs(a.second - b.second) < tolerance;
  }

  // Log lines since `mark` that begin with `prefix`.
  static std::vector<std::string> linesStartingWith(const LogMark& mark, const std::string& prefix) {
    std::vector<std::string> found;
    for (const LogLine& l : mark.linesSince()) {
      if (l.text.rfind(prefix, 0) == 0) found.push_back(l.text);
    }
    return found;
  }

  std::unique_ptr<util::GripnestsOrientation> orientation;
  adsk::core::Ptr<adsk::fusion::Sketch> outline;
  adsk::core::Ptr<adsk::fusion::Sketch> target;
  adsk::core::Ptr<adsk::core::Matrix3D> M;
  adsk::core::Ptr<adsk::core::Matrix3D> Minv;
};

}  // namespace test_support
