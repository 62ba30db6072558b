// Sketches of a component: a frame on a plane and the curves drawn in it.
#pragma once

#include <adsk/fusion/Sketch.h>
#include <adsk/fusion/SketchCurve.h>
#include <adsk/fusion/SketchCurves.h>

#include "collection.h"

#include <gp_Ax3.hxx>

#include <string>

namespace adsk {
namespace detail {

// Models a sketch as a name, a coordinate frame and a list of curves, and presents a component's
// sketches as a collection that can add to itself. Both classes hold the component as a plain
// pointer and do not own it. A sketch is valid while that pointer is set: detachFromComponent
// clears it, and the name, frame and curve list stay readable afterwards.
class ComponentImpl;

class SketchImpl : public Object<fusion::Sketch> {
 public:
  SketchImpl(ComponentImpl* component, const gp_Ax3& frame, std::string name)
      : component_(component), frame_(frame), name_(std::move(name)) {}

  bool isValid() const override { return component_ != nullptr; }
  std::string name() const override { return name_; }
  bool name(const std::string& value) override;
  core::Ptr<core::Matrix3D> transform() const override;
  core::Ptr<core::Point3D> modelToSketchSpace(const core::Ptr<core::Point3D>& modelCoordinate) const override;
  core::Ptr<core::Point3D> sketchToModelSpace(const core::Ptr<core::Point3D>& sketchCoordinate) const override;
  core::Ptr<fusion::SketchCurves> sketchCurves() const override;
  bool deleteMe() override;

  // The stand-in's side.
  const gp_Ax3& frame() const { return frame_; }
  // The component went away.
  void detachFromComponent() { component_ = nullptr; }
  ComponentImpl* component() const { return component_; }
  const SharedList<fusion::SketchCurve>& curveList() const { return curves_; }

 private:
  ComponentImpl* component_;
  gp_Ax3 frame_;
  std::string name_;
  // Made together with the sketch, so curveList has a list to hand out before any curve is drawn.
  SharedList<fusion::SketchCurve> curves_ = makeSharedList<fusion::SketchCurve>();
};

class SketchesImpl : public ListCollection<fusion::Sketches, fusion::Sketch> {
 public:
  // The base copies the handle and the member then takes the parameter. Bases are initialised
  // first, so moving it into the base would leave sketches_ with an emptied handle.
  SketchesImpl(ComponentImpl* component, SharedList<fusion::Sketch> sketches)
      : ListCollection(sketches), component_(component), sketches_(std::move(sketches)) {}
  core::Ptr<fusion::Sketch> add(const core::Ptr<core::Base>& planarEntity,
                                const core::Ptr<fusion::Occurrence>& occurrence) override;

 private:
  ComponentImpl* component_;
  SharedList<fusion::Sketch> sketches_;
};

}  // namespace detail
}  // namespace adsk
