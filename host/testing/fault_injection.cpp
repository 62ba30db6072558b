// The registry of injected faults, shared by the tests and the stand-in.
#include <adsk/testing/FaultInjection.h>

#include <map>
#include <mutex>

#include "core/faults.h"

namespace adsk {
namespace {

// The calls of an operation still to pass before it fails, and the calls
// that fail then.
struct Pending {
  int passes = 0;
  int failures = 0;
};

std::mutex registryMutex;
std::map<std::string, Pending>& registry() {
  static std::map<std::string, Pending> pending;
  return pending;
}

bool consumeFault(const char* operation) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto found = registry().find(operation);
  if (found == registry().end() || found->second.failures <= 0) return false;
  if (found->second.passes > 0) {
    --found->second.passes;
    return false;
  }
  --found->second.failures;
  return true;
}

void schedule(const std::string& operation, Pending pending) {
  std::lock_guard<std::mutex> lock(registryMutex);
  registry()[operation] = pending;
  detail::setFaultProbe(consumeFault);
}

}  // namespace

namespace testing {

void failNext(const std::string& operation, int calls) { schedule(operation, {0, calls}); }

void failCall(const std::string& operation, int call) { schedule(operation, {call - 1, call >= 1 ? 1 : 0}); }

void clearFaults() {
  std::lock_guard<std::mutex> lock(registryMutex);
  registry().clear();
}

int pendingFaults(const std::string& operation) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto found = registry().find(operation);
  return found == registry().end() ? 0 : found->second.failures;
}

}  // namespace testing
}  // namespace adsk
