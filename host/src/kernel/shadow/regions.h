// The regions of the shadow's plane that the images of a body's edges and
// outlines bound, and the ones the body covers, merged into the shadow.
#pragma once

#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <optional>
#include <vector>

#include "kernel/shadow/projection.h"

namespace kernel::shadow {

// The faces of the plane that `shape` covers, given the images of all its
// edges and outlines: outer wire first, then holes; faces ordered by centroid.
// Empty optional when the images do not divide the plane cleanly, a covered
// region reaches out of the images' bounds (the image set was incomplete) or
// the merged faces are not valid; the reason goes to the kernel's debug notes.
std::optional<TopoDS_Compound> coveredRegions(const std::vector<TopoDS_Edge>& images,
                                              const TopoDS_Shape& shape, const PlaneProjection& projection);

}  // namespace kernel::shadow
