// The text form of the cut-out options.
#include "util/gripnests_params.h"

namespace util {
namespace {

// Joins the option values into one string, switches as words and lengths through std::to_string,
// so 0.4 reads 0.400000.
const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string GripnestsParams::toString() const {
  // Starts from a std::string because + can't join two plain char pointers.
  return std::string("GripnestsParams( multi_level = ") + flag(multi_level) +
         ", interlock_prevention = " + flag(interlock_prevention) +
         ", corner_relief_drill_size = " + std::to_string(corner_relief_drill_size) +
         ", all_around_clearance = " + std::to_string(all_around_clearance) +
         ", wall_fillet_radius = " + std::to_string(wall_fillet_radius) + " )";
}

}  // namespace util
