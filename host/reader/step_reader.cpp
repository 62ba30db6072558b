// The STEP reader program: translates one STEP file for the host.
//
//   adsk_step_reader <file> [--test-abort | --test-hang | --test-exhaust-memory]
//
// The host runs it as a child process (see kernel/isolated_step_reading.h)
// so that a crash, a stack overflow or an endless loop of OCCT's translator
// on a damaged file ends this process, not the host. It writes its report on
// descriptor 3 and exits 0 when the file was read, kReaderRefusedStatus when it
// was refused.
// The test flags make it crash, hang or run out of memory on purpose, so
// that tests can see the host survive each.
#include <unistd.h>

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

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

// What the reader holds at a time while it exhausts its memory, in bytes.
constexpr size_t kHoardChunk = size_t(64) << 20;

void runTestHook(const char* flag) {
  if (std::strcmp(flag, "--test-abort") == 0) std::abort();
  if (std::strcmp(flag, "--test-hang") == 0)
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  if (std::strcmp(flag, "--test-exhaust-memory") == 0) {
    std::vector<std::unique_ptr<char[]>> hoard;
    for (;;) hoard.emplace_back(new char[kHoardChunk]);
  }
}

kernel::StepReading read(int argc, char** argv) {
  kernel::StepReading reading;
  try {
    for (int i = 2; i < argc; ++i) runTestHook(argv[i]);
    reading = kernel::readStepChecked(argv[1]);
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
  const kernel::StepReading reading = read(argc, argv);
  if (!writeAll(kernel::kReaderReportDescriptor, kernel::encodeStepReading(reading))) return 2;
  return reading.refusal.empty() ? 0 : kernel::kReaderRefusedStatus;
}
