// Progress of a run: each phase as it starts, and how long each took.
//
// The program names its own phases (import, dialog, export); the add-in's
// phases show in the host's timeline as the job builds them, by the names
// of the sketches it makes and the cuts it adds, so a long job reports each
// phase and each layer as it starts.
#pragma once

#include <adsk/host/TimelineWatch.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace clampwright {

class Progress {
 public:
  explicit Progress(std::ostream& out) : out_(out) {}

  // Ends the running phase and starts the next.
  void start(const std::string& phase);
  // Ends the running phase.
  void finish();
  // Starts the phase that a timeline entry begins, if it begins one.
  void onTimeline(const adsk::host::TimelineEntry& entry);

  // Time per phase, in seconds, phases of one kind added up, in the order
  // they first ran ("layer 2, slice 0" counts as "layers").
  std::vector<std::pair<std::string, double>> totals() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Phase {
    std::string name;
    std::string kind;
    double seconds;
  };

  std::ostream& out_;
  Clock::time_point begun_ = Clock::now();
  std::vector<Phase> done_;
  std::string running_, runningKind_;
  Clock::time_point runningSince_;
  int cuts_ = 0;
};

}  // namespace clampwright
