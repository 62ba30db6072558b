// Measuring bodies in the jaw frame: heights of horizontal edges and boxes.
#include "util/measuring.h"

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <cfloat>

#include "support/host_fixture.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::HostTest;

class Measuring : public HostTest {
 protected:
  // A sketch on the plane z = height whose normal points along +z (up) or
  // -z (down), made on a face of a helper block.
  Ptr<Sketch> sketchAt(double height, bool normalUp) {
    Ptr<BRepBody> helper = normalUp ? addBox(1, 1, 1, 50, 50, height - 1) : addBox(1, 1, 1, 50, 50, height);
    Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
    Ptr<ConstructionPlaneInput> input = planes->createInput();
    input->setByOffset(faceFacing(helper, 0, 0, normalUp ? 1 : -1),
                       adsk::core::ValueInput::createByReal(0.0));
    return root()->sketches()->add(planes->add(input));
  }
};

TEST_F(Measuring, HeightRangeOfHorizontalEdges) {
  struct Case {
    const char* what;
    TopoDS_Shape shape;
    double sketchHeight;
    bool normalUp;
    double zmin, zmax;
  } cases[] = {
      // Top face on the sketch plane, the part on the side of the normal.
      {"box below a downward sketch", BRepPrimAPI_MakeBox(3, 2, 2).Shape(), 2.0, false, 0.0, 2.0},
      // Circles are closed edges: start and end coincide, so they count.
      {"upright cylinder", BRepPrimAPI_MakeCylinder(1.0, 3.0).Shape(), 0.0, true, 0.0, 3.0},
      // Wholly below an upward sketch: negative heights.
      {"box below an upward sketch", BRepPrimAPI_MakeBox(1, 1, 1).Shape(), 5.0, true, -5.0, -4.0},
  };
  for (const Case& c : cases) {
    Ptr<BRepBody> part = adsk::testing::addBody(c.shape);
    Ptr<Sketch> sketch = sketchAt(c.sketchHeight, c.normalUp);
    double zmin = 0, zmax = 0;
    ASSERT_TRUE(util::get_z_range_of_horizontal_edges(sketch, part, zmin, zmax)) << c.what;
    EXPECT_NEAR(zmin, c.zmin, 1e-12) << c.what;
    EXPECT_NEAR(zmax, c.zmax, 1e-12) << c.what;
  }
}

TEST_F(Measuring, PyramidRotatedIntoZKeepsOnlyItsBase) {
  // MakeWedge builds along y: its base at y = 0, apex at y = 2. Seen from a
  // sketch whose heights run along y, only the base edges are horizontal.
  Ptr<BRepBody> pyramid = adsk::testing::addBody(BRepPrimAPI_MakeWedge(2, 2, 2, 1, 1, 1, 1).Shape());
  Ptr<BRepBody> helper = addBox(1, 1, 1, 50, -1, 50);
  Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
  Ptr<ConstructionPlaneInput> input = planes->createInput();
  input->setByOffset(faceFacing(helper, 0, 1, 0), adsk::core::ValueInput::createByReal(0.0));
  Ptr<Sketch> sketch = root()->sketches()->add(planes->add(input));
  double zmin = 0, zmax = 0;
  ASSERT_TRUE(util::get_z_range_of_horizontal_edges(sketch, pyramid, zmin, zmax));
  EXPECT_NEAR(zmin, 0.0, 1e-12);
  EXPECT_NEAR(zmax, 0.0, 1e-12);
}

TEST_F(Measuring, SphereHasNoHorizontalEdge) {
  Ptr<BRepBody> sphere = adsk::testing::addBody(BRepPrimAPI_MakeSphere(1.0).Shape());
  double zmin = 0, zmax = 0;
  ASSERT_TRUE(util::get_z_range_of_horizontal_edges(sketchAt(0.0, true), sphere, zmin, zmax));
  EXPECT_EQ(zmin, DBL_MAX);
  EXPECT_EQ(zmax, -DBL_MAX);
}

TEST_F(Measuring, HeightRangeFailures) {
  Ptr<BRepBody> part = addBox(1, 1, 1);
  Ptr<Sketch> sketch = sketchAt(2.0, true);
  double zmin = 7, zmax = 8;
  {
    adsk::testing::FaultScope fault("BRepBody::edges", 1);
    EXPECT_FALSE(util::get_z_range_of_horizontal_edges(sketch, part, zmin, zmax));
    EXPECT_EQ(zmin, 7);
    EXPECT_EQ(zmax, 8);
  }
  {
    adsk::testing::FaultScope fault("Sketch::modelToSketchSpace", 1);
    EXPECT_THROW(util::get_z_range_of_horizontal_edges(sketch, part, zmin, zmax), std::exception);
  }
  EXPECT_THROW(util::get_z_range_of_horizontal_edges(nullptr, part, zmin, zmax), std::exception);
}

TEST_F(Measuring, BoxesAlongTheOpeningDirectionAndAlongTheSketchAxes) {
  Ptr<BRepBody> block = addBox(4, 6, 2);
  util::GripnestsOrientation orientation(faceFacing(block, 0, 0, 1), faceFacing(block, 0, 1, 0));
  ASSERT_TRUE(orientation.valid);
  Ptr<adsk::core::OrientedBoundingBox3D> box = util::get_oriented_bounding_box(orientation, block);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->length(), 6, 1e-12);
  EXPECT_NEAR(box->width(), 4, 1e-12);
  EXPECT_NEAR(box->height(), 2, 1e-12);

  Ptr<Sketch> sketch = sketchAt(0.0, true);
  Ptr<adsk::core::OrientedBoundingBox3D> aligned = util::get_sketch_aligned_bounding_box(sketch, block);
  ASSERT_TRUE(aligned);
  EXPECT_NEAR(aligned->length(), 4, 1e-12);
  EXPECT_NEAR(aligned->width(), 6, 1e-12);

  for (const char* operation :
       {"Application::get", "Application::measureManager", "MeasureManager::getOrientedBoundingBox"}) {
    adsk::testing::FaultScope fault(operation, 1);
    EXPECT_FALSE(util::get_oriented_bounding_box(orientation, block)) << operation;
  }
  adsk::testing::FaultScope fault("Sketch::transform", 1);
  EXPECT_THROW(util::get_sketch_aligned_bounding_box(sketch, block), std::exception);
}

TEST_F(Measuring, BoxOfAnInvalidOrientationIsEmpty) {
  Ptr<BRepBody> block = addBox(4, 6, 2);
  util::GripnestsOrientation invalid(faceFacing(block, 0, 0, 1), nullptr);
  EXPECT_FALSE(util::get_oriented_bounding_box(invalid, block));
}

}  // namespace
