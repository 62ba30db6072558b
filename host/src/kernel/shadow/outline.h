// Outlines of a body's curved faces seen along the shadow's normal: the curves
// where a face turns away from the viewer (its normal is perpendicular to the
// direction of view). A cylinder lying on its side casts a rectangle whose
// long sides are the images of no edge but of its outlines.
#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <optional>
#include <vector>

#include "kernel/shadow/projection.h"

namespace kernel::shadow {

// The outlines of the faces of `shape`, as 3D edges lying on the faces. Empty
// optional when a face's boundary cannot be read to trim its outlines.
std::optional<std::vector<TopoDS_Edge>> outlines(const TopoDS_Shape& shape,
                                                 const PlaneProjection& projection);

}  // namespace kernel::shadow
