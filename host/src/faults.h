// The stand-in's side of fault injection: each operation that the host may
// refuse asks here first, by its name ("ConstructionPlanes::add").
#pragma once

namespace adsk {
namespace detail {

// True when a test asked this operation to fail now; uses up one failure.
bool faultInjected(const char* operation);

}  // namespace detail
}  // namespace adsk
