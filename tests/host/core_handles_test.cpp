// Handle semantics and interface queries of the host's objects.
#include <adsk/core/CoreAll.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using adsk::core::Base;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::core::Vector3D;

// An object that reports when the last handle lets it go.
class Probe : public Base {
 public:
  // Keeps a reference to the caller's flag, so the flag must outlive the probe. The tests declare
  // it before the handles for that reason.
  explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }
  static const char* classType() { return "test::Probe"; }
  const char* objectType() const override { return classType(); }

 private:
  // A reference and not a copy, because the flag is read after the object is gone.
  bool& destroyed_;
};

TEST(Handles, CopiesShareTheObjectAndTheLastReleaseDestroysIt) {
  bool destroyed = false;
  Ptr<Probe> first(new Probe(destroyed));
  {
    Ptr<Probe> second = first;
    // Three handles of two types now hold one object, and equality compares the object, not the
    // handle's type.
    Ptr<Base> general = second;
    EXPECT_TRUE(general == first);
    // Gives up one of the three references. The object lives until the other two handles leave the
    // block.
    first.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

TEST(Handles, MovedFromHandleIsEmptyAndKeepsNoReference) {
  bool destroyed = false;
  Ptr<Probe> first(new Probe(destroyed));
  Ptr<Probe> second(std::move(first));
  EXPECT_FALSE(first);
  // Drops the only reference left. Had the move kept one in the source, the probe would survive
  // this line.
  second = nullptr;
  EXPECT_TRUE(destroyed);
}

TEST(Handles, DereferencingAnEmptyHandleThrowsAStdException) {
  Ptr<Point3D> empty;
  // An empty handle throws where a raw null pointer would be undefined behaviour, so callers can
  // catch it as a std::exception.
  EXPECT_THROW(empty->x(), std::exception);
  EXPECT_THROW(*empty, std::exception);
}

TEST(Handles, ConversionIsAQueryOfTheInterface) {
  Ptr<Base> general = Point3D::create(1, 2, 3);
  Ptr<Point3D> point = general;
  Ptr<Vector3D> vector = general;
  ASSERT_TRUE(point);
  EXPECT_DOUBLE_EQ(point->y(), 2);
  EXPECT_FALSE(vector);
  EXPECT_TRUE(general->cast<Point3D>());
  EXPECT_FALSE(general->cast<Vector3D>());
  // Converting an empty handle gives another empty handle and does not throw.
  EXPECT_FALSE(Ptr<Point3D>(Ptr<Base>()));
}

TEST(Handles, ObjectTypeNamesTheInterfaceTheObjectWasMadeAs) {
  Ptr<Base> general = Vector3D::create();
  // Compares the text, not the addresses, and goes through a Base handle, so the name must come
  // from the object itself.
  EXPECT_STREQ(general->objectType(), Vector3D::classType());
  EXPECT_STRNE(general->objectType(), Point3D::classType());
  EXPECT_TRUE(general->isValid());
}

}  // namespace
