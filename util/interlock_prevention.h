// Interlock prevention (the operation itself is
// InterlockClosure::create_interlock_prevention_bodies): how each jaw's side
// of the outline is set up for valley closing. A jaw's boundary line is its
// inner face moved a little into the gap; the stretch of the outer loop
// beyond that line, inside the jaw, is the stretch whose valleys are closed.
#pragma once

#include <cstdint>

namespace util {

// One jaw's side, in the jaw frame.
struct JawSide {
  double boundary_y;       // jaw-frame y of the boundary line, cm
  double reverse_axis;     // +1 or -1: the sense of y from the jaw into the gap
  bool deepest_is_lowest;  // the sample deepest in the jaw has the least y (else the greatest)
};

// The sides of the first and the second jaw from the jaws' extents along
// jaw-frame y. When the minima are equal both senses are -1.
JawSide first_jaw_side(double jaw1_ymin, double jaw1_ymax, double jaw2_ymin, double jaw2_ymax);
JawSide second_jaw_side(double jaw1_ymin, double jaw1_ymax, double jaw2_ymin, double jaw2_ymax);

// The walk from crossing s to crossing e must pass the deepest sample: when
// `deepest` lies outside [min(s, e), max(s, e)], the larger of the two is
// lowered by the sample count n (possibly below 0), so that the walk runs
// the other way round the closed outline, over its seam.
void route_walk_through(std::int32_t deepest, std::int32_t n, std::int32_t& s, std::int32_t& e);

}  // namespace util
