// Every test process works in a folder of its own.
//
// The diagnostic log is written to "gripnests.log" in the working directory
// and truncated when a process sets it up, so test processes that ctest runs
// side by side would overwrite each other's log. Each process therefore moves
// into a fresh folder before any test runs, and removes it when it ends;
// folders a test makes inside it go with it.
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class PrivateWorkingDirectory {
 public:
  PrivateWorkingDirectory()
      : directory_(fs::temp_directory_path() / ("gripnests-test-" + std::to_string(getpid()))) {
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    fs::current_path(directory_);
  }
  ~PrivateWorkingDirectory() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(directory_, ignored);
  }

 private:
  fs::path directory_;
};

const PrivateWorkingDirectory privateWorkingDirectory;

}  // namespace
