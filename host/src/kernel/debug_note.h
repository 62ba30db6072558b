// Debug-level notes of the kernel: why an operation refused, for whoever
// investigates a part. Silent unless the environment variable
// ADSK_KERNEL_DEBUG is set (to anything but "0"); then each note is one line
// on stderr. Never part of the add-in's own log.
#pragma once

#include <chrono>
#include <string>

namespace kernel {

// Whether notes are written (read once from the environment).
bool debugNotesOn();

// Writes "adsk kernel: <note>" to stderr when notes are on.
void debugNote(const std::string& note);

// Notes how long each step took since the previous note (or the clock's
// making), when notes are on.
class DebugClock {
 public:
  void note(const std::string& step) const;

 private:
  mutable std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace kernel
