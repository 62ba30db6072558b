// Where a job's time goes: each phase of the silhouette build and the cuts
// reports its wall-clock time to a listener that a benchmark installs. With
// no listener (the add-in's case) a phase costs one test of a pointer.
#pragma once

#include <chrono>

namespace util {

// Told the name of a phase and its seconds each time one ends.
using PhaseListener = void (*)(const char* phase, double seconds);

// Installs the listener (null: none); not thread-safe, set it before a job.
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
};

}  // namespace util
