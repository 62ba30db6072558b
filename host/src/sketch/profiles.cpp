// A sketch's profiles, worked out from its curves when first asked for after
// a change, and the area measures of one profile.
#include <adsk/core/Point3D.h>
#include <adsk/fusion/AreaProperties.h>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "kernel/regions.h"
#include "kernel/surface_properties.h"
#include "sketch/profile_impl.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace detail {
namespace {

// Works out a sketch's profiles on demand and measures them. profiles() has the curves turned into
// model-space edges, asks for the regions they bound on the sketch plane and keeps one profile per
// face; later calls reuse that list until the curves change. AreaPropertiesImpl reads its measures
// from the face once, on construction, so a result stays readable after its profile has gone out
// of date.
class AreaPropertiesImpl : public Object<fusion::AreaProperties> {
 public:
  explicit AreaPropertiesImpl(const TopoDS_Face& face) {
    const GProp_GProps surface = kernel::surfaceProperties(face);
    area_ = surface.Mass();
    centroid_ = surface.CentreOfMass();
    // Linear properties add up over edges, so the mass is the length of the whole boundary, inner
    // loops included.
    GProp_GProps boundary;
    BRepGProp::LinearProperties(face, boundary);
    perimeter_ = boundary.Mass();
  }
  double area() const override { return area_; }
  double perimeter() const override { return perimeter_; }
  core::Ptr<core::Point3D> centroid() const override { return toPoint3D(centroid_); }

 private:
  double area_ = 0.0;
  double perimeter_ = 0.0;
  gp_Pnt centroid_;
};

using ProfilesImpl = ListCollection<fusion::Profiles, fusion::Profile>;

}  // namespace

bool ProfileImpl::isValid() const { return sketch_ && sketch_->isValid(); }

core::Ptr<fusion::Sketch> ProfileImpl::parentSketch() const { return core::Ptr<fusion::Sketch>(sketch_); }

core::Ptr<fusion::AreaProperties> ProfileImpl::areaProperties() const {
  if (!isValid()) return nullptr;
  return make<AreaPropertiesImpl>(face_);
}

core::Ptr<fusion::Profiles> SketchImpl::profiles() const {
  if (!isValid() || faultInjected("Sketch::profiles")) return nullptr;
  // curvesChanged() swaps in an empty list as it clears this flag, so the faces pushed here don't
  // add to older ones.
  if (!profilesCurrent_) {
    auto* self = const_cast<SketchImpl*>(this);
    for (const TopoDS_Face& face : kernel::boundedRegions(modelEdges(), plane()))
      profiles_->push_back(make<ProfileImpl>(self, face));
    profilesCurrent_ = true;
  }
  return make<ProfilesImpl>(profiles_, "Profiles::item");
}

}  // namespace detail
}  // namespace adsk
