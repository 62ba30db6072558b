// The host's import settings, and where its STEP reader program lives.
//
// The reader is found beside the adsk library itself (dladdr of a function
// of this library), so every program that loads the library, wherever it
// lies, runs the reader that was built and installed with it.
#include <adsk/host/ImportSettings.h>
#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace adsk {
namespace host {
namespace {

constexpr char kReaderProgramName[] = "adsk_step_reader";

std::mutex settingsMutex;
StepReaderLimits& settings() {
  static StepReaderLimits limits;
  return limits;
}

}  // namespace

StepReaderLimits stepReaderLimits() {
  std::lock_guard<std::mutex> lock(settingsMutex);
  return settings();
}

void setStepReaderLimits(const StepReaderLimits& limits) {
  std::lock_guard<std::mutex> lock(settingsMutex);
  settings() = limits;
}

std::string stepReaderProgram() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&stepReaderProgram), &library) == 0 || !library.dli_fname) return {};
  return (std::filesystem::path(library.dli_fname).parent_path() / kReaderProgramName).string();
}

}  // namespace host
}  // namespace adsk
