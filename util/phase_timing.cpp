// The phase listener and the scoped timer: the running phases form a stack
// through their `outer_` links; each hands its whole time to the one it ran
// in, which leaves that time out of its own.
#include "util/phase_timing.h"

namespace util {
namespace {

PhaseListener listener = nullptr;
thread_local ScopedPhase* innermost = nullptr;

}  // namespace

void set_phase_listener(PhaseListener value) { listener = value; }

ScopedPhase::ScopedPhase(const char* phase) : phase_(phase) {
  if (!listener) return;
  outer_ = innermost;
  innermost = this;
  start_ = std::chrono::steady_clock::now();
}

ScopedPhase::~ScopedPhase() {
  if (!listener || innermost != this) return;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  innermost = outer_;
  if (outer_) outer_->inner_seconds_ += seconds;
  listener(phase_, seconds - inner_seconds_);
}

}  // namespace util
