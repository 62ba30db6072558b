// Checking an offset region against the region it came from: the offset
// algorithm gives wrong answers often enough that none is taken unchecked.
#pragma once

#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>
#include <vector>

namespace kernel {

// Whether `offset` is `source` grown by `signedDistance` (shrunk when
// negative): every face valid and lying in `plane`; every new boundary curve
// exactly the distance from the old boundary at its nearest and on the outer
// side of it (inner when shrinking); the old boundary inside the new region
// (outside when shrinking); the area larger (smaller). An empty offset passes
// only as a shrunk region that can vanish at that distance.
bool isSoundOffset(const TopoDS_Face& source, const std::vector<TopoDS_Face>& offset, const gp_Pln& plane,
                   double signedDistance);

}  // namespace kernel
