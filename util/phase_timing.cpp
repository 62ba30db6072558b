// The phase listener and the scoped timer.
#include "util/phase_timing.h"

namespace util {
namespace {

PhaseListener listener = nullptr;

}  // namespace

void set_phase_listener(PhaseListener value) { listener = value; }

ScopedPhase::ScopedPhase(const char* phase) : phase_(phase) {
  if (listener) start_ = std::chrono::steady_clock::now();
}

ScopedPhase::~ScopedPhase() {
  if (listener)
    listener(phase_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
}

}  // namespace util
