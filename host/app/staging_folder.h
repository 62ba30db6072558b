// The output folder, written all at once or not at all.
//
// A run writes its files into a hidden staging folder on the same file
// system as the output folder, and only a run that succeeded has them moved
// in, each by one rename: a file in the output folder is always whole, and a
// failed run leaves the output folder as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace clampwright {

class StagingFolder {
 public:
  // Makes the staging folder beside the output folder's nearest existing
  // ancestor. Throws RunError (kHostFailure) when it can't.
  explicit StagingFolder(const std::filesystem::path& output);
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  // Removes the staging folder with whatever is left in it.
  ~StagingFolder();

  const std::filesystem::path& path() const { return staging_; }

  // Moves the named files into the output folder (made when missing) and
  // answers their new paths. Throws RunError (kHostFailure) when a file is
  // missing or can't be moved; what was moved before stays moved.
  std::vector<std::filesystem::path> commit(const std::vector<std::string>& names);

 private:
  std::filesystem::path output_;
  std::filesystem::path staging_;
};

}  // namespace clampwright
