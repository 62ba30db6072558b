// A test fixture with a running host and an empty design, and small makers
// of bodies for the tests.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>
#include <adsk/host/HostSession.h>
#include <adsk/testing/Bodies.h>
#include <adsk/testing/FaultInjection.h>
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

namespace test_support {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(adsk::host::start()); }
  void TearDown() override {
    adsk::testing::clearFaults();
    adsk::host::stop();
  }

 public:
  static adsk::core::Ptr<adsk::fusion::Component> root() {
    adsk::core::Ptr<adsk::fusion::Design> design = adsk::core::Application::get()->activeProduct();
    return design->rootComponent();
  }

  // An axis-aligned box from (x, y, z) with the given sizes, as a body.
  static adsk::core::Ptr<adsk::fusion::BRepBody> addBox(double dx, double dy, double dz, double x = 0,
                                                        double y = 0, double z = 0) {
    return adsk::testing::addBody(BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape());
  }

  // The planar face of the body whose outward normal is nearest `direction`.
  static adsk::core::Ptr<adsk::fusion::BRepFace> faceFacing(
      const adsk::core::Ptr<adsk::fusion::BRepBody>& body, double x, double y, double z) {
    adsk::core::Ptr<adsk::core::Vector3D> wanted = adsk::core::Vector3D::create(x, y, z);
    adsk::core::Ptr<adsk::fusion::BRepFace> best;
    double bestDot = -2;
    adsk::core::Ptr<adsk::fusion::BRepFaces> faces = body->faces();
    for (size_t i = 0; i < faces->count(); ++i) {
      adsk::core::Ptr<adsk::fusion::BRepFace> face = faces->item(i);
      adsk::core::Ptr<adsk::core::Vector3D> normal;
      if (!face->evaluator()->getNormalAtPoint(face->pointOnFace(), normal)) continue;
      const double dot = normal->dotProduct(wanted);
      if (dot > bestDot) bestDot = dot, best = face;
    }
    return best;
  }
};

}  // namespace test_support
