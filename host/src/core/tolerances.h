// The stand-in's tolerances, in centimetres and radians.
#pragma once

namespace adsk {
namespace detail {

// Two points closer than this are one point (the host's equality test).
constexpr double kPointEqualityTolerance = 1e-9;
// Vectors shorter than this have no direction.
constexpr double kZeroVectorLength = 1e-12;
// Directions within this angle are parallel (about 6e-8 degrees).
constexpr double kAngularTolerance = 1e-9;
// The host models nothing farther than this from the model origin (10 km):
// a plane or point placed beyond it is refused.
constexpr double kModelSpaceExtent = 1e6;
// Matrices whose rotation part has a smaller determinant can't be inverted.
constexpr double kSingularDeterminant = 1e-15;

}  // namespace detail
}  // namespace adsk
