// The host program's exit codes, one for each way a run can end, and the
// error that carries one up to main.
#pragma once

#include <stdexcept>
#include <string>

namespace clampwright {

enum ExitCode : int {
  kSuccess = 0,
  // Anything that is no fault of the input: the add-in would not load, an
  // output could not be written.
  kHostFailure = 1,
  kBadUsage = 2,
  kUnreadableFile = 3,
  kNoSolid = 4,
  // A pick names nothing, or the picks give no orientation: OK is refused.
  kNoValidOrientation = 5,
  kJobNotBuilt = 6,
};

class RunError : public std::runtime_error {
 public:
  RunError(ExitCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ExitCode code() const { return code_; }

 private:
  ExitCode code_;
};

}  // namespace clampwright
