// Rejoining the pieces of one curve that a shadow's loop runs through one
// after another where nothing else meets them: the split of the plane leaves
// a vertex wherever some image ended or a closed image started, and most of
// those end up inside the shadow. (ShapeUpgrade_UnifySameDomain rejoins lines
// and circles only, and throws on the zero tangent where a folded image ends.)
#pragma once

#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Face.hxx>

namespace kernel::shadow {

// `face` with consecutive pieces of one line, circle, ellipse or free-form
// curve joined at every vertex where `edgesAtVertex` (all edges of the shadow
// at each vertex) gives no third edge; rebuilt with its outer wire first.
TopoDS_Face rejoinedPieces(const TopoDS_Face& face,
                           const TopTools_IndexedDataMapOfShapeListOfShape& edgesAtVertex);

}  // namespace kernel::shadow
