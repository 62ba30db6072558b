// The host's settings for importing files.
//
// Every STEP file a user imports is translated in a child process (the
// reader program beside the adsk library) that the host stops when it runs
// past these limits; the file is then refused with a message. The defaults
// suit a very large real part: a translation of minutes, gigabytes of
// memory. The settings are the host's own, for all starts of the host in
// one process.
#pragma once

#include <cstddef>
#include <string>

namespace adsk {
namespace host {

struct StepReaderLimits {
  // Wall-clock time of one translation, in seconds.
  double seconds = 600;
  // Address space of the translating process, in megabytes.
  std::size_t megabytes = 16384;
};

StepReaderLimits stepReaderLimits();
void setStepReaderLimits(const StepReaderLimits& limits);

// The reader program the host runs: beside the adsk library.
std::string stepReaderProgram();

}  // namespace host
}  // namespace adsk
