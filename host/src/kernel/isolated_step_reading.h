// Reading a STEP file in a child process, so that the host survives it.
//
// OCCT's STEP translator crashes on some damaged files, overflows its stack
// on cyclic or deeply nested references, and loops or takes hours on
// others. The host therefore never translates a user's file itself: it runs
// the reader program (host/reader/), a separate executable, under limits on
// time and memory, and takes back the solids in OCCT's binary B-rep format
// through a pipe. The child starts from exec, so it shares no OCCT state
// with the host. A child that crashes, overruns its limits or answers
// nonsense makes a refusal with a reason, never a failure of the host.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kernel/step_io.h"

namespace kernel {

// The descriptor on which the reader program writes its report.
constexpr int kReaderReportDescriptor = 3;
// The reader's exit status for a file it refused (0 for a file it read).
constexpr int kReaderRefusedStatus = 10;

struct ReaderLimits {
  // Wall-clock time, in seconds; the child is killed after it.
  double seconds;
  // Address space of the child, in megabytes.
  std::size_t megabytes;
};

// The report of the reader program: notes, then either the refusal or the
// solids in binary B-rep form.
std::string encodeStepReading(const StepReading& reading);

// Runs `program` (the reader) on `path` with `arguments` after it, within
// `limits`, and decodes its report.
StepReading readStepIsolated(const std::string& path, const std::string& program,
                             const std::vector<std::string>& arguments, const ReaderLimits& limits);

}  // namespace kernel
