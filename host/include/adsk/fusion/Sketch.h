// adsk::fusion sketches: planar 2D drawings placed on a plane or face.
//
// A sketch has its own coordinates: its transform carries them into model
// space. Curves of a sketch live in sketch coordinates (z = 0 on the plane).
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {
class Matrix3D;
class Point3D;
}  // namespace core
namespace fusion {

class Occurrence;
class SketchCurves;

class Sketch : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Sketch"; }

  virtual std::string name() const = 0;
  virtual bool name(const std::string& value) = 0;

  // Sketch to model coordinates.
  virtual core::Ptr<core::Matrix3D> transform() const = 0;
  virtual core::Ptr<core::Point3D> modelToSketchSpace(const core::Ptr<core::Point3D>& modelCoordinate) const = 0;
  virtual core::Ptr<core::Point3D> sketchToModelSpace(const core::Ptr<core::Point3D>& sketchCoordinate) const = 0;

  virtual core::Ptr<SketchCurves> sketchCurves() const = 0;

  virtual bool deleteMe() = 0;
};

class Sketches : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Sketches"; }
  virtual size_t count() const = 0;
  virtual core::Ptr<Sketch> item(size_t index) const = 0;
  // planarEntity: a ConstructionPlane or a planar BRepFace.
  virtual core::Ptr<Sketch> add(const core::Ptr<core::Base>& planarEntity,
                                const core::Ptr<Occurrence>& occurrenceForCreation = nullptr) = 0;
};

}  // namespace fusion
}  // namespace adsk
