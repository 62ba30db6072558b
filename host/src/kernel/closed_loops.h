// Closed chains of curves in a plane, and the faces that nested chains bound:
// how an outline given as loose curves becomes a region with holes.
#pragma once

#include <Geom_Plane.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>
#include <optional>
#include <vector>

namespace kernel {

// The closed chains that `edges` form, each a wire whose consecutive edges
// share vertices; ends closer than kRegionJoinTolerance join. Edges that close
// no chain are left out. Locations are baked into the geometry.
std::vector<TopoDS_Wire> closedChains(const std::vector<TopoDS_Edge>& edges);

// The faces that closed loops lying on `surface` (a plane), none crossing
// another, bound by nesting: a loop inside an even number of others is an
// outer boundary, a loop inside an odd number is a hole of the innermost loop
// around it; a loop traced there and back (enclosing no area) bounds nothing.
// Faces carry the plane's normal. Empty optional when a loop bounds no valid
// face. Loops whose edges already have curves on a plane should be
// given that plane's surface: recomputing them on another copy of the plane
// breaks offset curves.
std::optional<std::vector<TopoDS_Face>> facesOfNestedLoops(const std::vector<TopoDS_Wire>& loops,
                                                           const Handle(Geom_Plane) & surface);
std::optional<std::vector<TopoDS_Face>> facesOfNestedLoops(const std::vector<TopoDS_Wire>& loops,
                                                           const gp_Pln& plane);

// A loop's face on `surface`, its wire turned counter-clockwise about the
// plane's normal; empty optional when the loop bounds no valid face.
std::optional<TopoDS_Face> faceOfLoop(const TopoDS_Wire& loop, const Handle(Geom_Plane) & surface);
std::optional<TopoDS_Face> faceOfLoop(const TopoDS_Wire& loop, const gp_Pln& plane);

}  // namespace kernel
