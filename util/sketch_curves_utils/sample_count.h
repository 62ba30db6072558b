// How many samples a length gets at a fixed step: the count that the curve
// samplings share, refused when the length can give no count that fits.
#pragma once

#include <cstdint>

namespace util {
namespace _sketch_curves_utils {

// ceil(length / step) in double precision; 0 for a length that is not
// positive. Throws std::length_error when the count is not a number or
// exceeds a signed 32-bit count (a NaN or a huge length, or a tiny step).
std::int32_t sampleCountFor(double length, double step);

}  // namespace _sketch_curves_utils
}  // namespace util
