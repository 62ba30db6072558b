// The STEP reader program: translates one STEP file for the host.
//
//   adsk_step_reader <file> [--test-abort | --test-hang]
//
// The host runs it as a child process (see kernel/isolated_step_reading.h)
// so that a crash, a stack overflow or an endless loop of OCCT's translator
// on a damaged file ends this process, not the host. It writes its report on
// descriptor 3 and exits 0 when the file was read, kReaderRefusedStatus when it
// was refused.
// The test flags make it crash or hang on purpose, so that tests can see
// the host survive both.
#include <unistd.h>

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include "kernel/isolated_step_reading.h"

namespace {

bool writeAll(int descriptor, const std::string& data) {
  size_t written = 0;
  while (written < data.size()) {
    const ssize_t now = write(descriptor, data.data() + written, data.size() - written);
    if (now <= 0) return false;
    written += static_cast<size_t>(now);
  }
  return true;
}

kernel::StepReading read(const char* path) {
  kernel::StepReading reading;
  try {
    reading = kernel::readStepChecked(path);
  } catch (const std::bad_alloc&) {
    reading.refusal = "reading it needs more memory than the reader may use";
  } catch (const Standard_OutOfMemory&) {
    reading.refusal = "reading it needs more memory than the reader may use";
  } catch (const Standard_Failure& failure) {
    reading.refusal = std::string("the STEP translator failed on it: ") + failure.GetMessageString();
  }
  if (!reading.refusal.empty()) reading.solids.clear();
  return reading;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--test-abort") == 0) std::abort();
    if (std::strcmp(argv[i], "--test-hang") == 0)
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const kernel::StepReading reading = read(argv[1]);
  if (!writeAll(kernel::kReaderReportDescriptor, kernel::encodeStepReading(reading))) return 2;
  return reading.refusal.empty() ? 0 : kernel::kReaderRefusedStatus;
}
