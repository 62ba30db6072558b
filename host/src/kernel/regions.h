// Sketch regions (profiles): the minimal closed areas that a sketch's curves
// bound.
#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>
#include <vector>

namespace kernel {

// Curves whose ends or interiors come closer than this (cm) touch: a corner
// open by less is closed, a line ending this near another curve makes a
// T-junction.
constexpr double kRegionJoinTolerance = 1e-6;

// The minimal regions that `edges` (curves lying in `plane`, in model
// coordinates) bound, as the faces a sketch offers as profiles: curves are
// split where they cross, touch (kRegionJoinTolerance) or overlap, a loop
// inside a region makes both a hole in it and a region of its own, and open
// or dangling curves bound nothing. Faces lie in `plane` with its normal, in
// the fixed order of sortRegions. Empty when the edges bound nothing or the
// split fails.
std::vector<TopoDS_Face> boundedRegions(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane);

}  // namespace kernel
