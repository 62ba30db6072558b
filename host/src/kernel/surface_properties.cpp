// Precise area properties of faces.
#include "kernel/surface_properties.h"

#include <BRepGProp.hxx>

namespace kernel {
namespace {

// Relative precision of the area integration.
constexpr double kAreaPrecision = 1e-9;

}  // namespace

GProp_GProps surfaceProperties(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties, kAreaPrecision);
  return properties;
}

double surfaceArea(const TopoDS_Shape& shape) { return surfaceProperties(shape).Mass(); }

}  // namespace kernel
