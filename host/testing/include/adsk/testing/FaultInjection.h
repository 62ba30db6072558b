// Fault injection: tests make a host operation fail on purpose.
//
// An operation is named "Interface::method" (for example
// "ConstructionPlanes::add"); its next `calls` calls answer as the host does
// when it refuses: an empty handle or false. failCall fails one call alone:
// the call-th from now (1 is the next), after the earlier ones passed. A new
// fault for an operation replaces the one pending for it. Each test should
// clear the faults it set (FaultScope does it on scope exit).
#pragma once

#include <string>

namespace adsk {
namespace testing {

void failNext(const std::string& operation, int calls = 1);
void failCall(const std::string& operation, int call);
void clearFaults();
// Failures still pending for the operation.
int pendingFaults(const std::string& operation);

class FaultScope {
 public:
  FaultScope() = default;
  FaultScope(const std::string& operation, int calls = 1) { failNext(operation, calls); }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
  ~FaultScope() { clearFaults(); }
};

}  // namespace testing
}  // namespace adsk
