// Precise area and volume properties.
#include "kernel/surface_properties.h"

#include <BRepGProp.hxx>

namespace kernel {
namespace {

// Relative precision of the area and volume integrations.
constexpr double kAreaPrecision = 1e-9;
constexpr double kVolumePrecision = 1e-9;

}  // namespace

GProp_GProps surfaceProperties(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties, kAreaPrecision);
  return properties;
}

double surfaceArea(const TopoDS_Shape& shape) { return surfaceProperties(shape).Mass(); }

double solidVolume(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::VolumeProperties(shape, properties, kVolumePrecision);
  return properties.Mass();
}

}  // namespace kernel
