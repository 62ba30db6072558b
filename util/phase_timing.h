// Where a job's time goes: each phase of the silhouette build and the cuts
// reports its wall-clock time to a listener that a benchmark installs. A
// phase that runs inside another (an extrusion inside interlock prevention)
// counts for itself only, not for the outer one, so the phases of a job add
// up to no more than its time. With no listener (the add-in's case) a phase
// costs one test of a pointer.
#pragma once

#include <chrono>

namespace util {

// Told the name of a phase and its own seconds each time one ends.
using PhaseListener = void (*)(const char* phase, double seconds);

// Installs the listener (null: none). Set it between jobs; phases are timed
// on the thread that runs the job.
void set_phase_listener(PhaseListener listener);

// Times the scope it lives in as one run of the named phase.
class ScopedPhase {
 public:
  explicit ScopedPhase(const char* phase);
  ~ScopedPhase();
  ScopedPhase(const ScopedPhase&) = delete;
  ScopedPhase& operator=(const ScopedPhase&) = delete;

 private:
  const char* phase_;
  std::chrono::steady_clock::time_point start_;
  ScopedPhase* outer_ = nullptr;
  double inner_seconds_ = 0.0;  // spent in phases run inside this one
};

}  // namespace util
