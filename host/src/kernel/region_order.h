// A fixed order for planar regions, independent of the order in which an
// algorithm happened to produce them.
#pragma once

#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>
#include <vector>

namespace kernel {

// Sorts faces lying in `plane` by their centroid (first along the plane's x
// axis, then its y axis), then by area, each measure rounded to a micrometre
// grid so that rounding noise does not reorder regions.
void sortRegions(std::vector<TopoDS_Face>& faces, const gp_Pln& plane);

}  // namespace kernel
