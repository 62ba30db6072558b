// Staging beside the output folder, so that moving a file in is a rename.
#include "staging_folder.h"

#include <unistd.h>

#include "exit_codes.h"

namespace clampwright {
namespace fs = std::filesystem;

StagingFolder::StagingFolder(const fs::path& output) {
  std::error_code error;
  output_ = fs::absolute(output, error).lexically_normal();
  // "/work/out/" has no filename after its last slash. Without this step its parent would be
  // "/work/out" itself, and staging could land inside the output folder.
  if (output_.has_filename() == false) output_ = output_.parent_path();
  fs::path ancestor = output_.parent_path();
  // Climbs past folders that don't exist yet and stops at the root at the latest.
  while (!fs::is_directory(ancestor, error) && ancestor.has_relative_path())
    ancestor = ancestor.parent_path();
  staging_ = ancestor / (".clampwright-staging-" + std::to_string(getpid()));
  // Clears what an earlier process with the same id may have left, since create_directory answers
  // false for a folder that already exists.
  fs::remove_all(staging_, error);
  if (!fs::create_directory(staging_, error))
    throw RunError(kHostFailure,
                   "cannot make a staging folder in \"" + ancestor.string() + "\": " + error.message());
}

StagingFolder::~StagingFolder() {
  std::error_code error;
  fs::remove_all(staging_, error);
}

std::vector<fs::path> StagingFolder::commit(const std::vector<std::string>& names) {
  std::error_code error;
  if (fs::exists(output_, error) && !fs::is_directory(output_, error))
    throw RunError(kHostFailure, "\"" + output_.string() + "\" is no folder");
  fs::create_directories(output_, error);
  if (error) throw RunError(kHostFailure, "cannot make \"" + output_.string() + "\": " + error.message());
  // Every file is checked before the first is moved, so a missing one stops the commit with
  // nothing moved.
  for (const std::string& name : names)
    if (!fs::is_regular_file(staging_ / name, error))
      throw RunError(kHostFailure, "the run wrote no " + name);
  std::vector<fs::path> written;
  // The names must differ: a repeated one passes the check above, but its second rename finds the
  // source gone and throws.
  for (const std::string& name : names) {
    fs::rename(staging_ / name, output_ / name, error);
    if (error) throw RunError(kHostFailure, "cannot move " + name + " into place: " + error.message());
    written.push_back(output_ / name);
  }
  return written;
}

}  // namespace clampwright
