// How the jaws stand relative to the part: the spindle-approach face, the
// jaws-opening face, their unit normals and the third axis of the frame they
// span, and the jaw frame of a sketch built from them.
//
// The jaw frame of a sketch on a plane parallel to the spindle face is the
// sketch's own space turned about its normal so that y runs along the
// opening direction. Every jaw-relative measurement and placement goes
// through it.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <string>

namespace util {

class GripnestsOrientation {
 public:
  // Either face may be empty; the outcome is `valid`. Never throws.
  GripnestsOrientation(const adsk::core::Ptr<adsk::fusion::BRepFace>& spindle_face,
                       const adsk::core::Ptr<adsk::fusion::BRepFace>& opening_face);

  // A new construction plane on the spindle face (offset 0) in the root
  // component; empty when the record is not valid or the host makes none.
  // Throws std::exception when there is no root component.
  adsk::core::Ptr<adsk::fusion::ConstructionPlane> createSpindleFacePlane() const;

  // The rotation that carries jaw-frame coordinates into the sketch's
  // coordinates. Throws std::exception on an empty host result; call it on
  // valid records only.
  adsk::core::Ptr<adsk::core::Matrix3D> getJawFrameTransform(
      const adsk::core::Ptr<adsk::fusion::Sketch>& sketch) const;

  std::string toString() const;

  // Further references to the stored vectors, not copies: copy before
  // changing them.
  adsk::core::Ptr<adsk::core::Vector3D> getSpindleDirection() const { return spindle_direction; }
  adsk::core::Ptr<adsk::core::Vector3D> getOpeningDirection() const { return opening_direction; }
  adsk::core::Ptr<adsk::core::Vector3D> getThirdAxis() const { return third_axis; }

  const adsk::core::Ptr<adsk::fusion::BRepFace> spindle_face;
  const adsk::core::Ptr<adsk::fusion::BRepFace> opening_face;
  const adsk::core::Ptr<adsk::core::Vector3D> spindle_direction;
  const adsk::core::Ptr<adsk::core::Vector3D> opening_direction;
  const adsk::core::Ptr<adsk::core::Vector3D> third_axis;
  const bool valid;

 private:
  struct Construction {
    adsk::core::Ptr<adsk::core::Vector3D> spindle_direction;
    adsk::core::Ptr<adsk::core::Vector3D> opening_direction;
    adsk::core::Ptr<adsk::core::Vector3D> third_axis;
    bool valid = false;
  };
  static Construction construct(const adsk::core::Ptr<adsk::fusion::BRepFace>& spindle_face,
                                const adsk::core::Ptr<adsk::fusion::BRepFace>& opening_face);
  GripnestsOrientation(const adsk::core::Ptr<adsk::fusion::BRepFace>& spindle_face,
                       const adsk::core::Ptr<adsk::fusion::BRepFace>& opening_face,
                       Construction construction);
};

}  // namespace util
