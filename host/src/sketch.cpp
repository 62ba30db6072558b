// Sketches: placement on planes and faces, and the sketch/model mapping.
#include "sketch_impl.h"

#include <adsk/core/Matrix3D.h>
#include <adsk/core/Point3D.h>

#include "design_impl.h"
#include "faults.h"
#include "occt_convert.h"
#include "plane_frame.h"

namespace adsk {
namespace detail {
namespace {

using SketchCurvesCollection = ListCollection<fusion::SketchCurves, fusion::SketchCurve>;

}  // namespace

// The name is stored as given, with no check for an empty or duplicate one; an invalid sketch
// keeps its old name.
bool SketchImpl::name(const std::string& value) {
  if (!isValid()) return false;
  name_ = value;
  return true;
}

core::Ptr<core::Matrix3D> SketchImpl::transform() const {
  if (!isValid() || faultInjected("Sketch::transform")) return nullptr;
  return frameToModel(frame_);
}

// Applies the inverse of the mapping sketchToModelSpace uses, so the two undo each other to
// rounding. With a frame at (10, 0, 0) and axes parallel to the model's, model point (12, 3, 0)
// becomes (2, 3, 0).
core::Ptr<core::Point3D> SketchImpl::modelToSketchSpace(const core::Ptr<core::Point3D>& modelCoordinate) const {
  if (!isValid() || !modelCoordinate || faultInjected("Sketch::modelToSketchSpace")) return nullptr;
  return toPoint3D(toPnt(*modelCoordinate).Transformed(frameToModelTrsf(frame_).Inverted()));
}

core::Ptr<core::Point3D> SketchImpl::sketchToModelSpace(const core::Ptr<core::Point3D>& sketchCoordinate) const {
  if (!isValid() || !sketchCoordinate || faultInjected("Sketch::sketchToModelSpace")) return nullptr;
  return toPoint3D(toPnt(*sketchCoordinate).Transformed(frameToModelTrsf(frame_)));
}

core::Ptr<fusion::SketchCurves> SketchImpl::sketchCurves() const {
  if (!isValid() || faultInjected("Sketch::sketchCurves")) return nullptr;
  return make<SketchCurvesCollection>(curves_);
}

bool SketchImpl::deleteMe() {
  if (!isValid() || faultInjected("Sketch::deleteMe")) return false;
  // Holds a reference across the removal: if the component held the last one, the write to
  // component_ below would touch a destroyed object.
  core::Ptr<fusion::Sketch> self(this);
  component_->removeSketch(this);
  component_ = nullptr;
  return true;
}

// The occurrence argument is ignored: placement comes from the planar entity alone, and one that
// yields no frame adds nothing.
core::Ptr<fusion::Sketch> SketchesImpl::add(const core::Ptr<core::Base>& planarEntity,
                                            const core::Ptr<fusion::Occurrence>&) {
  if (faultInjected("Sketches::add")) return nullptr;
  std::optional<gp_Ax3> frame = frameOfPlanarEntity(planarEntity);
  if (!frame) return nullptr;
  // Numbered from the list's size before the append, so with two sketches in it the next is
  // Sketch3.
  const std::string name = "Sketch" + std::to_string(sketches_->size() + 1);
  core::Ptr<fusion::Sketch> sketch = make<SketchImpl>(component_, *frame, name);
  sketches_->push_back(sketch);
  return sketch;
}

}  // namespace detail
}  // namespace adsk
