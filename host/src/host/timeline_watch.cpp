// The one timeline watcher of the process, and the design's reports to it.
#include <utility>

#include "host/timeline_watch_impl.h"

namespace adsk {
namespace {

host::TimelineWatcher& watcher() {
  static host::TimelineWatcher watching;
  return watching;
}

}  // namespace

namespace host {

void watchTimeline(TimelineWatcher watching) { watcher() = std::move(watching); }

}  // namespace host

namespace detail {

void reportToTimeline(const std::string& kind, const std::string& name) {
  if (watcher()) watcher()(host::TimelineEntry{kind, name});
}

}  // namespace detail
}  // namespace adsk
