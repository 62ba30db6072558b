// Offsetting a region's outline, as a sketch offsets a closed set of curves
// toward a direction point.
#pragma once

#include <TopoDS_Edge.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <vector>

namespace kernel {

// The outline of a region, grown or shrunk by `distance` (cm).
//
// The closed chains among `edges` (curves lying in `plane`) bound the region,
// holes found by nesting; edges in no closed chain are ignored. When
// `directionPoint` (projected onto the plane) lies outside the region, the
// region grows: outer loops move out, holes shrink or vanish, and loops that
// meet merge. When it lies inside, the region shrinks the same way round. A
// negative distance offsets to the other side. Corners stay sharp (offset
// curves extended to their intersection), lines stay lines and arcs arcs;
// offsets of ellipses and free-form curves come back as B-splines. Outlines
// the offset algorithm rejects are healed first (joints snapped, free-form
// curves refitted as arcs within a micrometre), and as a last resort offset
// with round convex corners. Every result is checked (valid, in the plane, at
// the distance from and on the right side of the old outline); when no method
// passes the check, or the edges form no closed chain, or the distance is
// zero, the result is empty.
//
// Edges come in a fixed order: by region (sortRegions), the outer loop before
// the holes, each loop in order along it.
std::vector<TopoDS_Edge> offsetRegion(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane,
                                      const gp_Pnt& directionPoint, double distance);

}  // namespace kernel
