// The hook through which test support makes host operations fail.
#include "core/faults.h"

#include <atomic>

namespace adsk {
namespace detail {
namespace {

std::atomic<FaultProbe> installedProbe{nullptr};

}  // namespace

void setFaultProbe(FaultProbe probe) { installedProbe.store(probe); }

bool faultInjected(const char* operation) {
  FaultProbe probe = installedProbe.load();
  return probe != nullptr && probe(operation);
}

}  // namespace detail
}  // namespace adsk
