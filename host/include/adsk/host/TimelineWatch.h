// The host's timeline as a user watches it grow.
//
// While a command works, the host shows each sketch as it gets its name and
// each feature as the host begins to build it; a program that plays the host
// (the headless host program) watches the same to report progress. The
// watcher is called on the thread that changes the design, inside the change.
#pragma once

#include <functional>
#include <string>

namespace adsk {
namespace host {

struct TimelineEntry {
  // "Sketch", "ExtrudeFeature" or "CombineFeature".
  std::string kind;
  // The sketch's name; for a combine feature the name of its target body;
  // empty for an extrusion.
  std::string name;
};

using TimelineWatcher = std::function<void(const TimelineEntry&)>;

// Replaces the watcher; an empty one stops watching.
void watchTimeline(TimelineWatcher watcher);

}  // namespace host
}  // namespace adsk
