// The sample count of a length at a fixed step.
#include "util/sketch_curves_utils/sample_count.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace util {
namespace _sketch_curves_utils {
namespace {

constexpr double kMaxSampleCount = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The comparison is written so that a NaN count fails it too.
std::int32_t sampleCountFor(double length, double step) {
  const double count = std::ceil(length / step);
  if (!(count <= kMaxSampleCount)) throw std::length_error("too many samples for the sampling step");
  return count > 0 ? static_cast<std::int32_t>(count) : 0;
}

}  // namespace _sketch_curves_utils
}  // namespace util
