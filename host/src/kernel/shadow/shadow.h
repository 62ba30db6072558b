// The shadow of a body on a plane: the region that its orthographic projection
// along the plane's normal covers.
//
// A sketch's projection of a body draws the boundary of this region, one
// sketch curve per edge, so the region is given as planar faces whose edges
// are exact curves (lines, circles, ellipses; B-splines only where nothing
// simpler is exact), closed loops that share vertices, and no edge split where
// nothing meets it.
#pragma once

#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>
#include <optional>

namespace kernel {

// The region covered by the orthographic projection of `shape` (solids, any
// number of lumps) along plane.Axis() onto `plane`: planar faces lying in the
// plane, each with its outer wire (counter-clockwise about the plane's normal)
// and hole wires, in a fixed geometric order. A shape without faces casts an
// empty compound. Empty optional when the shadow cannot be computed reliably
// (the reason goes to the kernel's debug notes, debug_note.h): never a wrong
// answer.
std::optional<TopoDS_Compound> projectShadow(const TopoDS_Shape& shape, const gp_Pln& plane);

}  // namespace kernel
