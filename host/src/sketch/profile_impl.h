// Profiles of a sketch: the regions its curves bound, as planar faces in
// model space, and their measures.
#pragma once

#include <adsk/fusion/Profile.h>

#include <TopoDS_Face.hxx>

#include "core/collection.h"

namespace adsk {
namespace detail {

class SketchImpl;

class ProfileImpl : public Object<fusion::Profile> {
 public:
  ProfileImpl(SketchImpl* sketch, TopoDS_Face face) : sketch_(sketch), face_(std::move(face)) {}

  // False once the sketch's curves changed (the profile is out of date) or
  // the sketch left the design.
  bool isValid() const override;
  core::Ptr<fusion::Sketch> parentSketch() const override;
  core::Ptr<fusion::AreaProperties> areaProperties() const override;

  // The stand-in's side.
  // In model space, lying in the sketch plane with its normal.
  const TopoDS_Face& face() const { return face_; }
  SketchImpl* sketch() const { return sketch_; }
  void detach() { sketch_ = nullptr; }

 private:
  SketchImpl* sketch_;
  TopoDS_Face face_;
};

}  // namespace detail
}  // namespace adsk
