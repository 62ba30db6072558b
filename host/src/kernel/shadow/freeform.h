// Images of free-form edges (B-splines and the like) on the shadow's plane.
//
// A free-form curve's projection is exact but seldom the simplest curve that
// describes it: a B-spline circle seen edge-on projects to a segment traced
// back and forth, an intersection curve on a hole's wall seen along the hole
// projects onto the hole's circle, and a curve whose tangent runs along the
// normal somewhere folds back on itself. Such images are replaced by the
// segment or the arc they lie on, and the rest are split where they fold, so
// that no image edge overlaps itself.
#pragma once

#include <vector>

#include "kernel/shadow/projection.h"

namespace kernel::shadow {

struct FreeformImage {
  // Pieces of the image, none when it collapses to a point.
  std::vector<ImageCurve> pieces;
  // Largest distance between the pieces and the projected curve.
  double deviation = 0;
};

// The image of `projected`, a curve already projected into the plane, given
// with the tolerance of the edge it came from: an image within it of a line or
// a circle is taken as that line or circle.
FreeformImage freeformImage(const ImageCurve& projected, const PlaneProjection& projection, double tolerance);

}  // namespace kernel::shadow
