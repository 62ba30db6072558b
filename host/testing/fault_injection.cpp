// The registry of injected faults, shared by the tests and the stand-in.
#include <adsk/testing/FaultInjection.h>

#include <map>
#include <mutex>

#include "core/faults.h"

namespace adsk {
namespace {

std::mutex registryMutex;
std::map<std::string, int>& registry() {
  static std::map<std::string, int> pending;
  return pending;
}

bool consumeFault(const char* operation) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto found = registry().find(operation);
  if (found == registry().end() || found->second <= 0) return false;
  --found->second;
  return true;
}

}  // namespace

namespace testing {

void failNext(const std::string& operation, int calls) {
  std::lock_guard<std::mutex> lock(registryMutex);
  registry()[operation] = calls;
  detail::setFaultProbe(consumeFault);
}

void clearFaults() {
  std::lock_guard<std::mutex> lock(registryMutex);
  registry().clear();
}

int pendingFaults(const std::string& operation) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto found = registry().find(operation);
  return found == registry().end() ? 0 : found->second;
}

}  // namespace testing
}  // namespace adsk
