// The design's side of the timeline watch: each named sketch and each added
// feature is reported here.
#pragma once

#include <adsk/host/TimelineWatch.h>

#include <string>

namespace adsk {
namespace detail {

void reportToTimeline(const std::string& kind, const std::string& name);

}  // namespace detail
}  // namespace adsk
