// The running host's design: application and products, bodies and their
// entities, planes and sketches with their axes, measuring, importing, and
// fault injection.
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <cmath>
#include <functional>
#include <gp_Ax2.hxx>
#include <limits>

#include "support/host_fixture.h"

namespace {

using adsk::core::Ptr;
using namespace adsk::fusion;
using test_support::HostTest;

// Tolerance for coordinates and for components of unit axes. It forgives rounding in the
// transforms, while a swapped or negated axis is off by 1 or 2 and fails.
constexpr double kExact = 1e-9;

// Builds an offset plane from a planar face or from another plane, with the offset in centimetres.
// The result of setByOffset is not looked at here: a refused offset leaves the input undefined,
// add then returns an empty handle, and callers test that handle. The host must be running, since
// the root component is asked for.
Ptr<ConstructionPlane> planeOn(const Ptr<adsk::core::Base>& entity, double offset) {
  Ptr<ConstructionPlanes> planes = HostTest::root()->constructionPlanes();
  Ptr<ConstructionPlaneInput> input = planes->createInput();
  input->setByOffset(entity, adsk::core::ValueInput::createByReal(offset));
  return planes->add(input);
}

// Compares a sketch's three axes with the expected ones, z being the plane's normal. The
// parameters are references to arrays of exactly three, so a caller can pass brace lists and a
// list that is too long does not compile. The origin is fetched because the call needs somewhere
// to put it, but it is not compared.
void expectAxes(const Ptr<Sketch>& sketch, const double (&x)[3], const double (&y)[3], const double (&z)[3]) {
  Ptr<adsk::core::Point3D> origin;
  Ptr<adsk::core::Vector3D> xAxis, yAxis, zAxis;
  sketch->transform()->getAsCoordinateSystem(origin, xAxis, yAxis, zAxis);
  // Both tables must list the axes in the same order, x then y then z, because the loop pairs them
  // by index and prints that index on a failure.
  const Ptr<adsk::core::Vector3D>* axes[3] = {&xAxis, &yAxis, &zAxis};
  const double(*expected[3])[3] = {&x, &y, &z};
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR((*axes[a])->x(), (*expected[a])[0], kExact) << "axis " << a;
    EXPECT_NEAR((*axes[a])->y(), (*expected[a])[1], kExact) << "axis " << a;
    EXPECT_NEAR((*axes[a])->z(), (*expected[a])[2], kExact) << "axis " << a;
  }
}

// A plain TEST without the fixture, because it looks at the state before the host starts and after
// it stops and so has to do both itself.
TEST(HostSession, ApplicationExistsOnlyWhileTheHostRuns) {
  EXPECT_FALSE(adsk::core::Application::get());
  ASSERT_TRUE(adsk::host::start());
  // A second start is refused while the host runs, and it must not disturb the running one: the
  // application is still found below.
  EXPECT_FALSE(adsk::host::start());
  Ptr<adsk::core::Application> application = adsk::core::Application::get();
  ASSERT_TRUE(application);
  Ptr<adsk::core::Products> products = application->activeDocument()->products();
  ASSERT_EQ(products->count(), 1u);
  EXPECT_EQ(products->item(0)->productType(), "DesignProductType");
  // Converting the handle asks whether the product is a Design, and gives an empty handle if it is
  // not.
  EXPECT_TRUE(Ptr<Design>(products->item(0)));
  adsk::host::stop();
  EXPECT_FALSE(adsk::core::Application::get());
}

using Design_ = HostTest;

// Inserting at index 0 pushes the design to index 1. Code that takes the first product for the
// design would get an empty handle here, so a caller has to search by conversion.
TEST_F(Design_, ForeignProductsComeBeforeTheDesignWhenAsked) {
  adsk::testing::insertProduct(0, "CAMProductType");
  Ptr<adsk::core::Products> products = adsk::core::Application::get()->activeDocument()->products();
  ASSERT_EQ(products->count(), 2u);
  EXPECT_EQ(products->item(0)->productType(), "CAMProductType");
  EXPECT_FALSE(Ptr<Design>(products->item(0)));
  EXPECT_TRUE(Ptr<Design>(products->item(1)));
}

TEST_F(Design_, BodiesHaveStableEntitiesUntilDeleted) {
  Ptr<BRepBody> box = addBox(1, 2, 3);
  EXPECT_EQ(box->name(), "Body1");
  EXPECT_EQ(addBox(1, 1, 1)->name(), "Body2");
  ASSERT_EQ(box->faces()->count(), 6u);
  EXPECT_EQ(box->edges()->count(), 12u);
  EXPECT_EQ(box->vertices()->count(), 8u);
  // Two separate lookups have to compare equal, so that a face can be remembered and recognised
  // later.
  EXPECT_TRUE(box->faces()->item(3) == box->faces()->item(3));
  Ptr<BRepEdge> edge = box->edges()->item(0);
  EXPECT_TRUE(edge->startVertex() == edge->startVertex());
  EXPECT_TRUE(edge->body() == box);
  EXPECT_GT(edge->length(), 0.0);

  // Taken before the body is deleted, so that a handle outlives what it refers to. The handle
  // itself stays usable: the face reports that it is invalid, and a query gives an empty result
  // instead of throwing.
  Ptr<BRepFace> face = box->faces()->item(0);
  ASSERT_TRUE(box->deleteMe());
  EXPECT_FALSE(box->isValid());
  EXPECT_FALSE(face->isValid());
  EXPECT_FALSE(face->pointOnFace());
  // Two boxes were added and one deleted, so Body2 is what remains.
  EXPECT_EQ(root()->bRepBodies()->count(), 1u);
}

// Guards against taking the curve's direction and the vertex order from different conventions. An
// edge handled that way would have its two ends swapped, so the check runs over the whole box and
// not over one sample edge.
TEST_F(Design_, EdgeGeometryRunsFromStartToEndVertex) {
  Ptr<BRepBody> box = addBox(1, 2, 3);
  Ptr<BRepEdges> edges = box->edges();
  for (size_t i = 0; i < edges->count(); ++i) {
    Ptr<BRepEdge> edge = edges->item(i);
    Ptr<adsk::core::CurveEvaluator3D> evaluator = edge->geometry()->evaluator();
    // These are parameters on the curve, not distances. They are filled in by getParameterExtents
    // and mean nothing if it fails, hence the assertion.
    double start = 0, end = 0;
    ASSERT_TRUE(evaluator->getParameterExtents(start, end));
    Ptr<adsk::core::Point3D> first, last;
    evaluator->getPointAtParameter(start, first);
    evaluator->getPointAtParameter(end, last);
    EXPECT_TRUE(first->isEqualTo(edge->startVertex()->geometry()));
    EXPECT_TRUE(last->isEqualTo(edge->endVertex()->geometry()));
  }
}

TEST_F(Design_, FaceNormalsPointOutOfTheSolid) {
  // Side 2 with its low corner at (-1, -1, -1), so the cube spans -1 to 1 on each axis and has its
  // centre at the origin.
  Ptr<BRepBody> box = addBox(2, 2, 2, -1, -1, -1);
  Ptr<BRepFaces> faces = box->faces();
  for (size_t i = 0; i < faces->count(); ++i) {
    Ptr<BRepFace> face = faces->item(i);
    Ptr<adsk::core::Point3D> point = face->pointOnFace();
    Ptr<adsk::core::Vector3D> normal;
    ASSERT_TRUE(face->evaluator()->getNormalAtPoint(point, normal));
    // On a cube about the origin the outward normal points along the position.
    Ptr<adsk::core::Vector3D> outward = adsk::core::Point3D::create()->vectorTo(point);
    // The position vector is not normalized, and need not be: wherever the point lies on a face,
    // its component along the outward normal is 1. For (0.3, -0.5, 1) on the top face the product
    // is 1, and an inward normal would give -1.
    EXPECT_GT(normal->dotProduct(outward), 0.99) << "face " << i;
    EXPECT_TRUE(Ptr<adsk::core::Plane>(face->geometry()));
  }
  // The counterpart to the planar faces above: a curved face must not pass for a plane when its
  // geometry is queried.
  Ptr<BRepBody> sphere = adsk::testing::addBody(BRepPrimAPI_MakeSphere(1.0).Shape());
  EXPECT_FALSE(Ptr<adsk::core::Plane>(sphere->faces()->item(0)->geometry()));
}

TEST_F(Design_, PlanesOnFacesFollowTheOutwardNormalAndOffsetPlanesShareAxes) {
  // The box has its low corner at the origin, so its top face lies at z = 2 and its bottom face at
  // z = 0.
  Ptr<BRepBody> box = addBox(4, 6, 2);
  Ptr<ConstructionPlane> top = planeOn(faceFacing(box, 0, 0, 1), 0.0);
  Ptr<ConstructionPlane> bottom = planeOn(faceFacing(box, 0, 0, -1), 0.0);
  ASSERT_TRUE(top && bottom);
  // Offset from a plane instead of a face: 1.5 above z = 2 puts it at z = 3.5.
  Ptr<ConstructionPlane> above = planeOn(top, 1.5);
  ASSERT_TRUE(above);

  Ptr<Sketches> sketches = root()->sketches();
  Ptr<Sketch> onTop = sketches->add(top);
  Ptr<Sketch> onBottom = sketches->add(bottom);
  Ptr<Sketch> onAbove = sketches->add(above);
  // A sketch laid directly on the face must get the same axes as one laid on a plane made from
  // that face.
  Ptr<Sketch> onFace = sketches->add(faceFacing(box, 0, 0, 1));
  expectAxes(onTop, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // The normal points down and x is kept, so y has to flip for the frame to stay right-handed: (1,
  // 0, 0) x (0, -1, 0) = (0, 0, -1).
  expectAxes(onBottom, {1, 0, 0}, {0, -1, 0}, {0, 0, -1});
  expectAxes(onAbove, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  expectAxes(onFace, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

  // Model to sketch: heights above the plane along its normal.
  Ptr<adsk::core::Point3D> corner = adsk::core::Point3D::create(4, 6, 0);
  // The corner lies at z = 0 and this plane at z = 2, so its height along the normal is 0 - 2 =
  // -2. For the plane at z = 3.5 it is -3.5.
  EXPECT_NEAR(onTop->modelToSketchSpace(corner)->z(), -2.0, kExact);
  EXPECT_NEAR(onAbove->modelToSketchSpace(corner)->z(), -3.5, kExact);
  EXPECT_NEAR(onBottom->modelToSketchSpace(corner)->z(), 0.0, kExact);
  // The flipped y axis of the bottom sketch turns the model's y = 6 into -6.
  EXPECT_NEAR(onBottom->modelToSketchSpace(corner)->y(), -6.0, kExact);
  // Going to sketch space and back must end at the same point, so the two conversions are inverses
  // of each other.
  Ptr<adsk::core::Point3D> back = onAbove->sketchToModelSpace(onAbove->modelToSketchSpace(corner));
  EXPECT_TRUE(back->isEqualTo(corner));
}

// Turned planes too: sketches on a face's plane, on a plane offset from it
// and on a parallel face of another body share their in-plane axes, and a
// body projected into any of them lands where its outline is.
TEST_F(Design_, ParallelTurnedPlanesShareTheirSketchAxes) {
  // A turn of 0.7 radians. Its axis goes through (1, 2, 3) in the direction (1, 2, 3), so it also
  // passes through the model origin, and the turn leaves no face of the box square to a model
  // axis.
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 2, 3)), 0.7);
  // The normal of the turned box's top face, used below to find that face. A direction takes on
  // only the rotation.
  const gp_Dir up = gp::DZ().Transformed(turn);
  // The last argument asks for a copy, so the turned coordinates are in the new shape's own
  // geometry.
  Ptr<BRepBody> box = adsk::testing::addBody(
      BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(4, 3, 2).Shape(), turn, true).Shape());
  // Before the turn this box stands at x = 10 with its top at z = 6, well clear of the first. Both
  // get the same turn, so their top faces stay parallel.
  Ptr<BRepBody> other = adsk::testing::addBody(
      BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 5), 1, 1, 1).Shape(), turn, true).Shape());
  Ptr<ConstructionPlane> top = planeOn(faceFacing(box, up.X(), up.Y(), up.Z()), 0.0);
  ASSERT_TRUE(top);
  // Three routes to parallel planes: the plane on the face, one offset from it, and a face of the
  // other body. The offset of -2.5 from the top at height 2 puts the second sketch 0.5 below the
  // box.
  Ptr<Sketch> sketches[] = {root()->sketches()->add(top), root()->sketches()->add(planeOn(top, -2.5)),
                            root()->sketches()->add(faceFacing(other, up.X(), up.Y(), up.Z()))};
  Ptr<adsk::core::Vector3D> axes[3][3];
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(sketches[i]) << i;
    Ptr<adsk::core::Point3D> origin;
    sketches[i]->transform()->getAsCoordinateSystem(origin, axes[i][0], axes[i][1], axes[i][2]);
  }
  // Sketch 0 is the reference, so agreeing with it means that the three agree with one another.
  // Origins are left out of the comparison, because the planes lie at different heights.
  for (int i = 1; i < 3; ++i)
    for (int a = 0; a < 3; ++a) EXPECT_TRUE(axes[i][a]->isEqualTo(axes[0][a])) << i << " " << a;

  // The box's corner at the model origin, turned, is a corner of its outline.
  Ptr<adsk::core::ObjectCollection> curves = sketches[1]->project(box);
  // Seen along the normal the box is a 4 x 3 rectangle: the upright edges shrink to points, and
  // the top and bottom outlines fall on each other and must come out once. Hence four curves and
  // not eight or twelve.
  ASSERT_TRUE(curves && curves->count() == 4u);
  const gp_Pnt corner = gp::Origin().Transformed(turn);
  Ptr<adsk::core::Point3D> expected =
      sketches[1]->modelToSketchSpace(adsk::core::Point3D::create(corner.X(), corner.Y(), corner.Z()));
  // The order of the sketch points is not relied on, so the corner is searched for among them.
  bool found = false;
  for (size_t i = 0; i < sketches[1]->sketchPoints()->count(); ++i) {
    Ptr<adsk::core::Point3D> point = sketches[1]->sketchPoints()->item(i)->geometry();
    // Only x and y are compared. The projected point lies in the sketch plane, while the expected
    // one keeps its height above it, 0.5 here.
    found = found ||
            (std::abs(point->x() - expected->x()) < kExact && std::abs(point->y() - expected->y()) < kExact);
  }
  EXPECT_TRUE(found);
}

TEST_F(Design_, PlanesNeedAPlanarEntity) {
  Ptr<BRepBody> sphere = adsk::testing::addBody(BRepPrimAPI_MakeSphere(1.0).Shape());
  Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
  Ptr<ConstructionPlaneInput> input = planes->createInput();
  // The refusal shows already when the input is defined, for a curved face as well as for a null
  // entity.
  EXPECT_FALSE(input->setByOffset(sphere->faces()->item(0), adsk::core::ValueInput::createByReal(0.0)));
  EXPECT_FALSE(input->setByOffset(nullptr, adsk::core::ValueInput::createByReal(0.0)));
  // An input that never got a valid definition yields no plane, and the count below shows that
  // nothing was left behind.
  EXPECT_FALSE(planes->add(input));
  // A body is neither a plane nor a planar face, so it cannot carry a sketch.
  EXPECT_FALSE(root()->sketches()->add(sphere));
  EXPECT_EQ(planes->count(), 0u);
}

TEST_F(Design_, PlaneOffsetsMustBeFiniteAndStayInModelSpace) {
  Ptr<BRepBody> box = addBox(1, 1, 1);
  Ptr<ConstructionPlane> top = planeOn(faceFacing(box, 0, 0, 1), 0.0);
  ASSERT_TRUE(top);
  // The largest double is what measuring leaves for a part without flat
  // edges; none of these may become a plane.
  for (double offset : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(), 1e6 + 1.0}) {
    // A fresh input for each offset, so that one refusal cannot be the cause of the next.
    Ptr<ConstructionPlaneInput> input = root()->constructionPlanes()->createInput();
    EXPECT_FALSE(input->setByOffset(top, adsk::core::ValueInput::createByReal(offset))) << offset;
    EXPECT_FALSE(root()->constructionPlanes()->add(input)) << offset;
  }
  // Just inside the limit of 1e6 cm on either side. From the top face at height 1 these planes
  // land at heights 1000000 and -999998.
  EXPECT_TRUE(planeOn(top, 1e6 - 1.0));
  EXPECT_TRUE(planeOn(top, -1e6 + 1.0));
}

TEST_F(Design_, DeletedPlanesAndSketchesLeaveTheDesign) {
  Ptr<BRepBody> box = addBox(1, 1, 1);
  // The sketch lies on this plane, so it is deleted first below and the plane after it.
  Ptr<ConstructionPlane> plane = planeOn(faceFacing(box, 1, 0, 0), 0.0);
  Ptr<Sketch> sketch = root()->sketches()->add(plane);
  // The same member sets the name when given an argument and reads it when called without one.
  sketch->name("temp_measuring");
  EXPECT_EQ(sketch->name(), "temp_measuring");
  EXPECT_TRUE(sketch->deleteMe());
  EXPECT_TRUE(plane->deleteMe());
  EXPECT_FALSE(sketch->isValid());
  // Handles to deleted objects are not emptied. Asking a dead sketch for its transform gives an
  // empty handle, and a dead plane is refused as the base of a new sketch.
  EXPECT_FALSE(sketch->transform());
  EXPECT_FALSE(root()->sketches()->add(plane));
  EXPECT_EQ(root()->constructionPlanes()->count(), 0u);
  EXPECT_EQ(root()->sketches()->count(), 0u);
}

// One request for an oriented box around the 4 x 6 x 2 block. The directions need not have unit
// length, as the diagonal case shows, and the expected sizes are in centimetres.
struct BoxCase {
  const char* what;
  double length[3], width[3];
  double expected[3];  // length, width, height
  // Found by GoogleTest through the argument type, so that a failing case is printed by its label.
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }
};

// Takes the parameter interface by itself and not TestWithParam, which would bring in a second
// Test base beside the one from HostTest.
class OrientedBoxes : public HostTest, public ::testing::WithParamInterface<BoxCase> {};

// The caller gives the length and width directions, and the height is measured along the direction
// square to both. The centre is the same for these cases, whichever way the box is turned.
TEST_P(OrientedBoxes, AreTheExactExtentsAlongTheDirections) {
  const BoxCase& c = GetParam();
  Ptr<BRepBody> block = addBox(4, 6, 2);
  Ptr<adsk::core::OrientedBoundingBox3D> box =
      adsk::core::Application::get()->measureManager()->getOrientedBoundingBox(
          block, adsk::core::Vector3D::create(c.length[0], c.length[1], c.length[2]),
          adsk::core::Vector3D::create(c.width[0], c.width[1], c.width[2]));
  ASSERT_TRUE(box) << c.what;
  // Tight enough that a box padded by a modelling tolerance would fail. In the diagonal case the
  // block spans (4 + 6) / sqrt(2), about 7.07, along both directions, although neither side is
  // that long.
  EXPECT_NEAR(box->length(), c.expected[0], 1e-12) << c.what;
  EXPECT_NEAR(box->width(), c.expected[1], 1e-12) << c.what;
  EXPECT_NEAR(box->height(), c.expected[2], 1e-12) << c.what;
  EXPECT_TRUE(box->centerPoint()->isEqualTo(adsk::core::Point3D::create(2, 3, 1))) << c.what;
}

// The first case has its width along -x: reversing a direction changes no extent, so the block
// still measures 4 there.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientedBoxes,
    ::testing::Values(BoxCase{"opening y", {0, 1, 0}, {-1, 0, 0}, {6, 4, 2}},
                      BoxCase{"sketch axes", {1, 0, 0}, {0, 1, 0}, {4, 6, 2}},
                      BoxCase{
                          "diagonal", {1, 1, 0}, {-1, 1, 0}, {10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 2}}));

// Curved faces need more than their vertices: the extent across the axis is reached on the round
// side, where the cylinder has no vertices to measure.
TEST_F(Design_, OrientedBoxOfATiltedCylinderIsExact) {
  // A cylinder of radius 1 and height 3 along (1, 1, 0): across its axis it
  // spans exactly its diameter.
  gp_Ax2 axis(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0));
  Ptr<BRepBody> cylinder = adsk::testing::addBody(BRepPrimAPI_MakeCylinder(axis, 1.0, 3.0).Shape());
  Ptr<adsk::core::OrientedBoundingBox3D> box =
      adsk::core::Application::get()->measureManager()->getOrientedBoundingBox(
          cylinder, adsk::core::Vector3D::create(1, 1, 0), adsk::core::Vector3D::create(0, 0, 1));
  ASSERT_TRUE(box);
  // Length runs along the axis and width along z. Height falls on the remaining direction, in the
  // xy plane square to the axis, and is the diameter again.
  EXPECT_NEAR(box->length(), 3.0, 1e-9);
  EXPECT_NEAR(box->width(), 2.0, 1e-9);
  EXPECT_NEAR(box->height(), 2.0, 1e-9);
}

TEST_F(Design_, OrientedBoxNeedsABodyAndTwoDirections) {
  Ptr<adsk::core::MeasureManager> manager = adsk::core::Application::get()->measureManager();
  Ptr<BRepBody> block = addBox(1, 1, 1);
  // (2, 0, 0) is parallel to (1, 0, 0), so the two directions fix no box.
  EXPECT_FALSE(manager->getOrientedBoundingBox(block, adsk::core::Vector3D::create(1, 0, 0),
                                               adsk::core::Vector3D::create(2, 0, 0)));
  // A point is accepted by the signature but is not a body, so the refusal comes at run time as an
  // empty handle.
  EXPECT_FALSE(manager->getOrientedBoundingBox(adsk::core::Point3D::create(),
                                               adsk::core::Vector3D::create(1, 0, 0),
                                               adsk::core::Vector3D::create(0, 1, 0)));
}

TEST_F(Design_, ImportReadsSolidsInCentimetresAndABadFileChangesNothing) {
  Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
  // Two kinds of bad path: a file that does not exist, and the data directory itself, which exists
  // but cannot be read as a STEP file.
  EXPECT_FALSE(importer->importToTarget(importer->createSTEPImportOptions("/nonexistent.step"), root()));
  EXPECT_FALSE(importer->importToTarget(importer->createSTEPImportOptions(GRIPNESTS_TEST_DATA), root()));
  EXPECT_EQ(root()->bRepBodies()->count(), 0u);

  // A 63 x 63 x 3 mm ring, declared in mm; and a 127 x 63.5 x 34.9 mm block
  // declared in inches.
  struct File {
    const char* name;
    double extents[3];
  } files[] = {{"/nist_ftc_11_asme1_rb.stp", {6.3, 6.3, 0.3}},
               {"/trimesh_featuretype.STEP", {12.7, 6.35, 3.49}}};
  for (const File& file : files) {
    ASSERT_TRUE(importer->importToTarget(
        importer->createSTEPImportOptions(std::string(GRIPNESTS_TEST_DATA) + file.name), root()))
        << file.name;
    Ptr<BRepBodies> bodies = root()->bRepBodies();
    // Bodies of the files imported earlier stay in the design, so the newest one is the last in
    // the list.
    Ptr<BRepBody> body = bodies->item(bodies->count() - 1);
    Ptr<adsk::core::OrientedBoundingBox3D> box =
        adsk::core::Application::get()->measureManager()->getOrientedBoundingBox(
            body, adsk::core::Vector3D::create(1, 0, 0), adsk::core::Vector3D::create(0, 1, 0));
    double sizes[3] = {box->length(), box->width(), box->height()};
    // Sorting both triples makes the comparison independent of how a part lies in its file: {12.7,
    // 6.35, 3.49} is compared as 3.49, 6.35, 12.7.
    std::sort(sizes, sizes + 3);
    // A copy, because the loop sees the file entry as const and sorting works in place.
    double expected[3] = {file.extents[0], file.extents[1], file.extents[2]};
    std::sort(expected, expected + 3);
    // 0.01 cm allows for the rounded nominal sizes, while a mistaken unit, off by a factor of 10
    // or 2.54, is far outside it.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sizes[i], expected[i], 0.01) << file.name;
  }
}

TEST_F(Design_, InjectedFaultsFailTheNamedOperationForTheGivenCalls) {
  // The scope arms two failures: the first refused call leaves one pending, the second uses it up,
  // and the third succeeds.
  adsk::testing::FaultScope faults("ConstructionPlanes::createInput", 2);
  Ptr<ConstructionPlanes> planes = root()->constructionPlanes();
  EXPECT_FALSE(planes->createInput());
  EXPECT_EQ(adsk::testing::pendingFaults("ConstructionPlanes::createInput"), 1);
  EXPECT_FALSE(planes->createInput());
  EXPECT_TRUE(planes->createInput());

  adsk::testing::failNext("Point3D::create");
  EXPECT_FALSE(adsk::core::Point3D::create());
  EXPECT_TRUE(adsk::core::Point3D::create());
  // failCall picks a single later call, counted from here: calls 1 and 2 succeed, the third fails
  // and the fourth succeeds again. failNext above acts on the very next call.
  adsk::testing::failCall("Point3D::create", 3);
  EXPECT_TRUE(adsk::core::Point3D::create());
  EXPECT_TRUE(adsk::core::Point3D::create());
  EXPECT_FALSE(adsk::core::Point3D::create());
  EXPECT_TRUE(adsk::core::Point3D::create());
  adsk::testing::failNext("Application::get");
  EXPECT_FALSE(adsk::core::Application::get());
}

// Topology, measuring and point operations the engine's failure handling
// relies on: each answers as a refusing host does while its fault is set,
// and normally again once the fault is used up.
TEST_F(Design_, TopologyAndMeasuringOperationsCanBeRefused) {
  Ptr<BRepBody> block = addBox(2, 3, 4);
  // The objects used by the cases are fetched before any fault is set, so that a refusal can come
  // only from the call under test.
  Ptr<BRepEdge> edge = block->edges()->item(0);
  Ptr<BRepVertex> vertex = edge->startVertex();
  Ptr<adsk::core::OrientedBoundingBox3D> box =
      adsk::core::Application::get()->measureManager()->getOrientedBoundingBox(
          block, adsk::core::Vector3D::create(1, 0, 0), adsk::core::Vector3D::create(0, 1, 0));
  ASSERT_TRUE(edge && vertex && box);
  Ptr<ExtrudeFeatures> extrudes = root()->features()->extrudeFeatures();
  Ptr<Sketch> sketch = root()->sketches()->add(planeOn(faceFacing(block, 0, 0, 1), 0.0));
  // A circle of radius 0.5 around (1, 1) fits inside the 2 x 3 top face and gives the sketch a
  // closed profile to extrude.
  sketch->sketchCurves()->sketchCircles()->addByCenterRadius(adsk::core::Point3D::create(1, 1, 0), 0.5);
  Ptr<ExtrudeFeatureInput> input =
      extrudes->createInput(sketch->profiles()->item(0), NewBodyFeatureOperation);
  input->setDistanceExtent(false, adsk::core::ValueInput::createByReal(1.0));
  // Kept for the cases below: the root's body list and a feature's body list answer to the same
  // operation name, and both have to honour the fault.
  Ptr<BRepBodies> featureBodies = extrudes->add(input)->bodies();
  ASSERT_TRUE(featureBodies);

  // Pairs the name a fault is set under with a call that reaches that operation. The calls return
  // bool, so that empty handles and refused setters are checked alike. They capture by reference
  // and must not outlive this test.
  const struct {
    const char* operation;
    std::function<bool()> call;
  } cases[] = {
      {"BRepEdges::item", [&] { return bool(block->edges()->item(0)); }},
      {"BRepEdge::startVertex", [&] { return bool(edge->startVertex()); }},
      {"BRepEdge::endVertex", [&] { return bool(edge->endVertex()); }},
      {"BRepVertex::geometry", [&] { return bool(vertex->geometry()); }},
      {"BRepBodies::item", [&] { return bool(root()->bRepBodies()->item(0)); }},
      {"BRepBodies::item", [&] { return bool(featureBodies->item(0)); }},
      {"BRepBody::isLightBulbOn", [&] { return block->isLightBulbOn(false); }},
      {"OrientedBoundingBox3D::centerPoint", [&] { return bool(box->centerPoint()); }},
      {"Point3D::transformBy",
       [&] { return adsk::core::Point3D::create(1, 2, 3)->transformBy(adsk::core::Matrix3D::create()); }},
      {"Profiles::item", [&] { return bool(sketch->profiles()->item(0)); }},
  };
  for (const auto& c : cases) {
    // Without a count the scope arms one failure, so the first call is refused and the second one
    // answers. It ends with each pass, before the next name is armed.
    adsk::testing::FaultScope fault(c.operation);
    EXPECT_FALSE(c.call()) << c.operation;
    EXPECT_TRUE(c.call()) << c.operation;
  }
  // A refused light-bulb setter leaves the body as it was.
  ASSERT_TRUE(block->isLightBulbOn(true));
  adsk::testing::FaultScope fault("BRepBody::isLightBulbOn");
  // The setter's return value says whether the call was accepted, not whether the bulb is on. The
  // setter uses up the fault, so the getter below reads the real state, still on.
  EXPECT_FALSE(block->isLightBulbOn(false));
  EXPECT_TRUE(block->isLightBulbOn());
}

}  // namespace
