// Area properties of faces (area, centroid) and the volume of solids,
// integrated precisely: OCCT's default integration is loose on faces bounded
// by B-splines.
#pragma once

#include <GProp_GProps.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

namespace kernel {

// The area properties of every face of the shape.
GProp_GProps surfaceProperties(const TopoDS_Shape& shape);

// The total area of the shape's faces.
double surfaceArea(const TopoDS_Shape& shape);

// The volume enclosed by the shape's solids; also to a given relative
// precision, looser and faster.
double solidVolume(const TopoDS_Shape& shape);
double solidVolume(const TopoDS_Shape& shape, double relativePrecision);

// The signed area of a planar face about its own normal (negative when its
// outer loop winds the wrong way), by Green's theorem along its edges:
// accurate to rounding also where long B-splines bound it, and the same in
// every frame.
double planarFaceArea(const TopoDS_Face& face);

}  // namespace kernel
