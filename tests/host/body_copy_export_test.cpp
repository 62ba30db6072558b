// Bodies copied into a component, hidden bodies, and saving bodies through
// the design's export manager (STEP in millimetres, STL meshes).
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sketch_fixture.h"

namespace sketch_test {
namespace {

using adsk::testing::FaultScope;
namespace fs = std::filesystem;

class BodyCopyExportTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    // Naming the folder after the running test keeps the tests of this fixture out of each other's
    // files.
    directory_ =
        fs::temp_directory_path() /
        ("gripnests_export_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left; FailedSavesLeaveNoFile needs the folder to
    // start empty.
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }
  void TearDown() override {
    fs::remove_all(directory_);
    SketchTest::TearDown();
  }
  std::string file(const std::string& name) const { return (directory_ / name).string(); }

  // Looks the manager up anew on every call, so a fault on Design::exportManager set later in a
  // test still takes effect.
  static Ptr<ExportManager> exporter() {
    Ptr<Design> design = adsk::core::Application::get()->activeProduct();
    return design->exportManager();
  }

  // The bodies that a STEP file brings into the design.
  std::vector<Ptr<BRepBody>> reimport(const std::string& path) {
    // Relies on imported bodies being appended: with two bodies in the design before, the new ones
    // start at index 2.
    const size_t before = root()->bRepBodies()->count();
    Ptr<adsk::core::ImportManager> importer = adsk::core::Application::get()->importManager();
    EXPECT_TRUE(importer->importToTarget(importer->createSTEPImportOptions(path), root()));
    std::vector<Ptr<BRepBody>> bodies;
    for (size_t i = before; i < root()->bRepBodies()->count(); ++i)
      bodies.push_back(root()->bRepBodies()->item(i));
    return bodies;
  }

  fs::path directory_;
};

TEST_F(BodyCopyExportTest, CopiesAreBodiesOfTheirOwn) {
  Ptr<BRepBody> original = addBox(2, 2, 2);
  Ptr<BRepBody> copy = original->copyToComponent(root());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(root()->bRepBodies()->count(), 2u);
  // Cutting the original leaves the copy whole.
  Ptr<ObjectCollection> tools = ObjectCollection::create();
  // The unit cube lies inside the original's corner, so the cut takes exactly 1 from its volume of
  // 8.
  tools->add(addBox(1, 1, 1));
  Ptr<CombineFeatureInput> input = root()->features()->combineFeatures()->createInput(original, tools);
  input->operation(CutFeatureOperation);
  ASSERT_TRUE(root()->features()->combineFeatures()->add(input));
  EXPECT_NEAR(volumeOf(original), 7.0, 1e-9);
  EXPECT_NEAR(volumeOf(copy), 8.0, 1e-12);
  // Hidden bodies stay in the design.
  ASSERT_TRUE(copy->isLightBulbOn(false));
  EXPECT_FALSE(copy->isLightBulbOn());
  // The copy was the second body added, and hiding it must neither remove it nor move it from
  // index 1.
  EXPECT_EQ(root()->bRepBodies()->item(1), copy);

  // A body is no component to copy into, so the answer is a null handle and not an exception.
  EXPECT_FALSE(original->copyToComponent(original));
  FaultScope fault("BRepBody::copyToComponent");
  EXPECT_FALSE(original->copyToComponent(root()));
}

TEST_F(BodyCopyExportTest, StepFilesHoldTheBodiesInMillimetres) {
  Ptr<BRepBody> small = addBox(1, 2, 3);
  addBox(2, 2, 2, 10, 0, 0);
  ASSERT_TRUE(exporter()->execute(exporter()->createSTEPExportOptions(file("one.step"), small)));
  // Without a body the options cover the whole design. Both files are written before the first
  // reimport, since the imported bodies would otherwise end up in this one too.
  ASSERT_TRUE(exporter()->execute(exporter()->createSTEPExportOptions(file("all.step"))));
  std::vector<Ptr<BRepBody>> one = reimport(file("one.step"));
  ASSERT_EQ(one.size(), 1u);
  // 1 * 2 * 3 = 6 again after the round trip. A factor of ten in length applied on one side only
  // would change the volume a thousandfold.
  EXPECT_NEAR(volumeOf(one[0]), 6.0, 1e-6);
  std::vector<Ptr<BRepBody>> all = reimport(file("all.step"));
  ASSERT_EQ(all.size(), 2u);
  // Comparing the sum, 6 + 8, leaves open in which order the two bodies come back.
  EXPECT_NEAR(volumeOf(all[0]) + volumeOf(all[1]), 14.0, 1e-6);
}

TEST_F(BodyCopyExportTest, StlFilesHoldAMesh) {
  Ptr<BRepBody> cylinder = adsk::testing::addBody(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape());
  ASSERT_TRUE(exporter()->execute(exporter()->createSTLExportOptions(cylinder, file("part.stl"))));
  // Binary STL: an 80-byte header, a triangle count, 50 bytes a triangle.
  std::ifstream in(file("part.stl"), std::ios::binary);
  char header[80];
  // Starts at zero so that a failed read fails the check on the count below.
  uint32_t triangles = 0;
  in.read(header, sizeof header);
  // Binary STL stores the count in little-endian order, and the bytes are taken as they are, so
  // this assumes a little-endian machine.
  in.read(reinterpret_cast<char*>(&triangles), sizeof triangles);
  // A box would need only 12 triangles; more than 100 shows that the round wall was split finely.
  EXPECT_GT(triangles, 100u);
  // 84 is the header plus the four-byte count. With 101 triangles the file would have 84 + 50 *
  // 101 = 5134 bytes; a cut-off or padded file fails.
  EXPECT_EQ(fs::file_size(file("part.stl")), 84u + 50u * triangles);
}

TEST_F(BodyCopyExportTest, FailedSavesLeaveNoFile) {
  Ptr<BRepBody> body = addBox(1, 1, 1);
  // The parent folders don't exist, and the export must fail without creating them.
  const std::string nowhere = file("missing/dir/part.step");
  EXPECT_FALSE(exporter()->execute(exporter()->createSTEPExportOptions(nowhere, body)));
  EXPECT_FALSE(fs::exists(nowhere));
  // Options made for a body that has since left the design save nothing.
  Ptr<STEPExportOptions> options = exporter()->createSTEPExportOptions(file("gone.step"), body);
  // Deleted only after the options were made, so execute itself has to notice that the body is
  // gone.
  ASSERT_TRUE(body->deleteMe());
  EXPECT_FALSE(exporter()->execute(options));
  EXPECT_FALSE(fs::exists(file("gone.step")));
  // Checks the whole folder, which also catches partial files under other names.
  EXPECT_TRUE(fs::is_empty(directory_));
  // What can't be exported gets no options.
  EXPECT_FALSE(exporter()->createSTEPExportOptions(file("x.step"), ObjectCollection::create()));
  EXPECT_FALSE(exporter()->createSTLExportOptions(root(), file("x.stl")));
  EXPECT_FALSE(exporter()->createSTEPExportOptions("", addBox(1, 1, 1)));
  for (const char* operation : {"Design::exportManager", "ExportManager::createSTEPExportOptions",
                                "ExportManager::createSTLExportOptions"}) {
    FaultScope fault(operation);
    Ptr<ExportManager> manager = exporter();
    // Each fault empties one link of this chain, and && stops there, so a null manager is never
    // called. Nothing is executed, so no file is written.
    EXPECT_FALSE(manager && manager->createSTEPExportOptions(file("f.step")) &&
                 manager->createSTLExportOptions(addBox(1, 1, 1), file("f.stl")))
        << operation;
  }
}

}  // namespace
}  // namespace sketch_test
