// The stand-in's side of fault injection: each operation that the host may
// refuse asks here first, by its name ("ConstructionPlanes::add"). The
// shipped stand-in never refuses on its own; test support installs the probe
// that decides.
#pragma once

namespace adsk {
namespace detail {

// Answers whether the named operation is to fail now.
using FaultProbe = bool (*)(const char* operation);

// Installs the probe (null: no operation ever fails on purpose).
void setFaultProbe(FaultProbe probe);

// True when the installed probe asks this operation to fail now.
bool faultInjected(const char* operation);

}  // namespace detail
}  // namespace adsk
