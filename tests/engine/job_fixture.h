// A fixture for whole jobs of the engine: a part put into the design, two
// jaws around its lower part (the stock the engine proposes and creates, or
// boxes placed by hand), and `util::Gripnest::create` run on them; then the
// resulting jaws are checked as shapes, in the job frame: u across the
// opening direction, v along it, w along the spindle direction.
//
// Orientations are given by the spindle and opening directions; the faces
// picked are the part's planar faces whose outward normals are nearest
// those directions.
#pragma once

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <gp_Ax3.hxx>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/geometry_checks.h"
#include "support/host_fixture.h"
#include "support/log_lines.h"
#include "util/gripnest.h"
#include "util/jaw_stock_creation.h"
#include "util/jaw_stock_fitting.h"

namespace test_support {

// Jaws placed by hand in the job frame, from the part's box centre in u and
// v and from its lowest point in w.
struct HandStock {
  double length = 2.0;  // beyond the part on both ends, along u
  double width = 1.0;   // beyond the part on both sides, along v
  double depth = 1.0;   // below the part's lowest point
  double rise = 0.5;    // the jaws' top above the part's lowest point, in part heights
  double gap = 0.1;
};

class JobTest : public HostTest {
 public:
  // A fresh host, for one case of a table.
  void restart() {
    TearDown();
    SetUp();
  }

  // Puts the part (a shape in cm) into the design with the orientation
  // picked on its faces, and the jaws the engine proposes for it around it,
  // their top raised by `raiseTop` as a user may edit it.
  void setUpJob(const TopoDS_Shape& shape, const gp_Dir& spindle, const gp_Dir& opening,
                double raiseTop = 0.0) {
    adsk::core::Ptr<adsk::fusion::BRepBody> body = adsk::testing::addBody(shape, "part");
    setUpJob(body, faceFacing(body, spindle.X(), spindle.Y(), spindle.Z()),
             faceFacing(body, opening.X(), opening.Y(), opening.Z()), raiseTop);
  }
  // The same for a body of the design and two picked faces.
  void setUpJob(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                const adsk::core::Ptr<adsk::fusion::BRepFace>& spindleFace,
                const adsk::core::Ptr<adsk::fusion::BRepFace>& openingFace, double raiseTop = 0.0) {
    setUpPart(body, spindleFace, openingFace);
    util::JawsParams stock;
    ASSERT_TRUE(util::compute_jaws_params(part, *orientation, util::GripnestsParams(), stock));
    stock.z += raiseTop;
    stock.height += raiseTop;
    createJaws(stock);
  }
  // The jaws of the given stock around the part.
  void createJaws(const util::JawsParams& stock) {
    adsk::core::Ptr<adsk::core::ObjectCollection> made = adsk::core::ObjectCollection::create();
    ASSERT_TRUE(util::create_jaw_stock_bodies(part, *orientation, stock, made));
    ASSERT_EQ(made->count(), 2u);
    setJaws(made->item(0), made->item(1));
  }
  // The same with two boxes placed by hand: jaw 1 against the opening
  // direction, jaw 2 along it.
  void setUpJobWithHandJaws(const TopoDS_Shape& shape, const gp_Dir& spindle, const gp_Dir& opening,
                            const HandStock& stock = HandStock()) {
    adsk::core::Ptr<adsk::fusion::BRepBody> body = adsk::testing::addBody(shape, "part");
    setUpPart(body, faceFacing(body, spindle.X(), spindle.Y(), spindle.Z()),
              faceFacing(body, opening.X(), opening.Y(), opening.Z()));
    placeJaws(stock);
  }
  void setUpJobWithHandJaws(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                            const adsk::core::Ptr<adsk::fusion::BRepFace>& spindleFace,
                            const adsk::core::Ptr<adsk::fusion::BRepFace>& openingFace) {
    setUpPart(body, spindleFace, openingFace);
    placeJaws(HandStock());
  }

  void setUpPart(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                 const adsk::core::Ptr<adsk::fusion::BRepFace>& spindleFace,
                 const adsk::core::Ptr<adsk::fusion::BRepFace>& openingFace) {
    part = body;
    partShape = adsk::testing::shapeOf(body);
    orientation = std::make_unique<util::GripnestsOrientation>(spindleFace, openingFace);
    ASSERT_TRUE(orientation->valid);
    const gp_Dir spindle(orientation->spindle_direction->x(), orientation->spindle_direction->y(),
                         orientation->spindle_direction->z());
    const gp_Dir opening(orientation->opening_direction->x(), orientation->opening_direction->y(),
                         orientation->opening_direction->z());
    frame = gp_Ax3(gp::Origin(), spindle, opening.Crossed(spindle));
  }

  void setJaws(const adsk::core::Ptr<adsk::fusion::BRepBody>& first,
               const adsk::core::Ptr<adsk::fusion::BRepBody>& second) {
    jaw1 = first;
    jaw2 = second;
    jaw1Before = adsk::testing::shapeOf(jaw1);
    jaw2Before = adsk::testing::shapeOf(jaw2);
  }

  // The part's box in the job frame (u, v, w).
  Bnd_Box boxInFrame(const TopoDS_Shape& shape) const {
    gp_Trsf toFrame;
    toFrame.SetTransformation(frame);
    Bnd_Box box;
    BRepBndLib::AddOptimal(BRepBuilderAPI_Transform(shape, toFrame, true).Shape(), box, false, false);
    return box;
  }

  // Job-frame coordinates into model space.
  gp_Trsf fromFrame() const {
    gp_Trsf toFrame;
    toFrame.SetTransformation(frame);
    return toFrame.Inverted();
  }

  // A box given in the job frame, as a shape in model space.
  TopoDS_Shape frameBox(double u0, double v0, double w0, double u1, double v1, double w1) const {
    return BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(gp_Pnt(u0, v0, w0), gp_Pnt(u1, v1, w1)).Shape(),
                                    fromFrame(), true)
        .Shape();
  }

  // A model-space point from job-frame coordinates.
  gp_Pnt framePoint(double u, double v, double w) const { return gp_Pnt(u, v, w).Transformed(fromFrame()); }

  void placeJaws(const HandStock& stock) {
    Bnd_Box box = boxInFrame(partShape);
    double u0, v0, w0, u1, v1, w1;
    box.Get(u0, v0, w0, u1, v1, w1);
    const double vMid = 0.5 * (v0 + v1);
    const TopoDS_Shape first =
        frameBox(u0 - stock.length, v0 - stock.width, w0 - stock.depth, u1 + stock.length,
                 vMid - 0.5 * stock.gap, w0 + stock.rise * (w1 - w0));
    const TopoDS_Shape second = frameBox(u0 - stock.length, vMid + 0.5 * stock.gap, w0 - stock.depth,
                                         u1 + stock.length, v1 + stock.width, w0 + stock.rise * (w1 - w0));
    setJaws(adsk::testing::addBody(first, "jaw 1"), adsk::testing::addBody(second, "jaw 2"));
  }

  adsk::core::Ptr<adsk::core::ObjectCollection> jaws() const {
    adsk::core::Ptr<adsk::core::ObjectCollection> both = adsk::core::ObjectCollection::create();
    both->add(jaw1);
    both->add(jaw2);
    return both;
  }

  bool run(const util::GripnestsParams& params) {
    return util::Gripnest::create(part, jaws(), *orientation, params);
  }

  TopoDS_Shape jaw1Shape() const { return adsk::testing::shapeOf(jaw1); }
  TopoDS_Shape jaw2Shape() const { return adsk::testing::shapeOf(jaw2); }

  // Whether the model point at job-frame (u, v, w) lies inside the shape.
  bool inside(const TopoDS_Shape& shape, double u, double v, double w) const {
    BRepClass3d_SolidClassifier classifier(shape, framePoint(u, v, w), 1e-7);
    return classifier.State() == TopAbs_IN;
  }

  // The part's extent along w (the spindle direction).
  std::pair<double, double> partHeights() const {
    double u0, v0, w0, u1, v1, w1;
    boxInFrame(partShape).Get(u0, v0, w0, u1, v1, w1);
    return {w0, w1};
  }

  // How much of the jaw's stock between heights w0 and w1 the job took.
  double lostBetween(const TopoDS_Shape& before, const TopoDS_Shape& after, double w0, double w1) const {
    constexpr double kFar = 1000.0;
    const TopoDS_Shape slab = frameBox(-kFar, -kFar, w0, kFar, kFar, w1);
    return sharedVolume(before, slab) - sharedVolume(after, slab);
  }

  // The pull of each jaw: straight away from the part along the opening
  // direction, to the side of the part the jaw lies on.
  gp_Vec pullOf(const TopoDS_Shape& jaw) const {
    double u0, v0, w0, u1, v1, w1, pu0, pv0, pw0, pu1, pv1, pw1;
    boxInFrame(jaw).Get(u0, v0, w0, u1, v1, w1);
    boxInFrame(partShape).Get(pu0, pv0, pw0, pu1, pv1, pw1);
    const gp_Vec opening(frame.YDirection());
    return v0 + v1 < pv0 + pv1 ? opening.Reversed() : opening;
  }
  gp_Vec pullOfJaw1() const { return pullOf(jaw1Before); }
  gp_Vec pullOfJaw2() const { return pullOf(jaw2Before); }

  // The names of the design's sketches, in order.
  static std::vector<std::string> sketchNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < root()->sketches()->count(); ++i)
      names.push_back(root()->sketches()->item(i)->name());
    return names;
  }
  // The log lines since the mark that begin with the prefix.
  static std::vector<std::string> linesStartingWith(const LogMark& mark, const std::string& prefix) {
    std::vector<std::string> found;
    for (const LogLine& line : mark.linesSince())
      if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text);
    return found;
  }

  adsk::core::Ptr<adsk::fusion::BRepBody> part, jaw1, jaw2;
  TopoDS_Shape partShape, jaw1Before, jaw2Before;
  std::unique_ptr<util::GripnestsOrientation> orientation;
  gp_Ax3 frame;
};

}  // namespace test_support
