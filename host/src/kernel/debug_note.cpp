// Notes go straight to stderr, unbuffered, so that they survive a crash that
// follows them.
#include "kernel/debug_note.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kernel {

bool debugNotesOn() {
  static const bool on = [] {
    const char* setting = std::getenv("ADSK_KERNEL_DEBUG");
    return setting != nullptr && std::strcmp(setting, "0") != 0;
  }();
  return on;
}

void debugNote(const std::string& note) {
  if (debugNotesOn()) std::fprintf(stderr, "adsk kernel: %s\n", note.c_str());
}

void DebugClock::note(const std::string& step) const {
  if (!debugNotesOn()) return;
  const auto now = std::chrono::steady_clock::now();
  debugNote(step + ": " + std::to_string(std::chrono::duration<double>(now - last_).count()) + " s");
  last_ = now;
}

}  // namespace kernel
