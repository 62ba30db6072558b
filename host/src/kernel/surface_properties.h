// Area properties of faces (area, centroid) and the volume of solids,
// integrated precisely: OCCT's default integration is loose on faces bounded
// by B-splines.
#pragma once

#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

namespace kernel {

// The area properties of every face of the shape.
GProp_GProps surfaceProperties(const TopoDS_Shape& shape);

// The total area of the shape's faces.
double surfaceArea(const TopoDS_Shape& shape);

// The volume enclosed by the shape's solids.
double solidVolume(const TopoDS_Shape& shape);

}  // namespace kernel
