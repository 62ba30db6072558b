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
class ObjectCollection;
class Point3D;
}  // namespace core
namespace fusion {

class Occurrence;
class Profiles;
class SketchCurves;
class SketchPoints;

class Sketch : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::Sketch"; }

  virtual std::string name() const = 0;
  virtual bool name(const std::string& value) = 0;

  // Sketch to model coordinates.
  virtual core::Ptr<core::Matrix3D> transform() const = 0;
  virtual core::Ptr<core::Point3D> modelToSketchSpace(
      const core::Ptr<core::Point3D>& modelCoordinate) const = 0;
  virtual core::Ptr<core::Point3D> sketchToModelSpace(
      const core::Ptr<core::Point3D>& sketchCoordinate) const = 0;

  // Contents.
  virtual core::Ptr<SketchCurves> sketchCurves() const = 0;
  virtual core::Ptr<SketchPoints> sketchPoints() const = 0;
  // The minimal closed regions that the curves bound, in a fixed geometric
  // order, worked out afresh whenever the curves have changed (profiles
  // handed out before then answer isValid() false).
  virtual core::Ptr<Profiles> profiles() const = 0;

  // Operations that make curves; each gives the new curves, or an empty
  // handle when it fails.
  //
  // Draws the outline of the shadow that a BRepBody casts along the sketch's
  // normal onto its plane: outer loops and the loops of its holes, as exact
  // curves (lines, arcs, circles, ellipses and elliptical arcs; fixed splines
  // where nothing simpler is exact), loops sharing their sketch points.
  virtual core::Ptr<core::ObjectCollection> project(const core::Ptr<core::Base>& entity) = 0;
  // The closed chains among `curves` bound a region (outer loops and holes);
  // the new curves bound that region grown by `offset` when directionPoint
  // (sketch coordinates) lies outside it, shrunk when inside, with sharp
  // corners where offset curves meet. The given curves stay. An empty
  // collection when the curves form no closed chain.
  virtual core::Ptr<core::ObjectCollection> offset(const core::Ptr<core::ObjectCollection>& curves,
                                                   const core::Ptr<core::Point3D>& directionPoint,
                                                   double offset) = 0;
  // Copies the sketch curves among `entities` into targetSketch (this sketch
  // when none is given), each mapped by `transform` from this sketch's
  // coordinates into the target's; copies share points as the originals do.
  virtual core::Ptr<core::ObjectCollection> copy(const core::Ptr<core::ObjectCollection>& entities,
                                                 const core::Ptr<core::Matrix3D>& transform,
                                                 const core::Ptr<Sketch>& targetSketch = nullptr) = 0;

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
