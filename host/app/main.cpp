// clampwright: the headless host program. It plays the CAD host for a person
// or a script: opens a part, loads the gripnests add-in, plays its dialog,
// presses OK and writes the jaws it designed.
//
// The job runs in a child process inside a staging folder, so that the
// add-in's log is complete (the process's end flushes it) and a job that
// fails, or crashes, leaves the output folder as it was; only a job that
// succeeded has its files moved into the output folder.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "exit_codes.h"
#include "job.h"
#include "options.h"
#include "staging_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace clampwright;

// What the program ships with lies beside it in the build tree: bin/ holds
// the program and its sample, AddIns/ the add-in.
Installation installation() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::path bin = program.parent_path();
  Installation found;
  found.hostFolder = bin.parent_path();
  found.addinModule = found.hostFolder / "AddIns" / "Clampwright" / "Clampwright.so";
  found.samplePart = bin / "sample" / "sample-part.step";
  found.sampleDialog = bin / "sample" / "sample.dialog";
  return found;
}

// The options with the files they name made absolute, for a job that runs
// in another folder.
Options withAbsolutePaths(Options options) {
  std::error_code error;
  if (!options.part.empty()) options.part = fs::absolute(options.part, error).string();
  for (Action& action : options.actions)
    if (action.word == "jaws") action.value = fs::absolute(action.value, error).string();
  return options;
}

// Runs the job in a child process in the staging folder; the child's exit
// code.
int runInChild(const Options& given, const Installation& installed, const fs::path& staging) {
  const Options options = withAbsolutePaths(given);
  std::cout.flush();
  const pid_t child = fork();
  if (child < 0) throw RunError(kHostFailure, "cannot start the job");
  if (child == 0) {
    int code = kSuccess;
    try {
      fs::current_path(staging);
      runJob(options, installed, std::cout);
    } catch (const RunError& error) {
      std::cerr << "clampwright: " << error.what() << std::endl;
      code = error.code();
    } catch (const std::exception& error) {
      std::cerr << "clampwright: " << error.what() << std::endl;
      code = kHostFailure;
    }
    std::cout.flush();
    std::exit(code);  // exit, not _exit: the add-in's log is flushed on the way out
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) throw RunError(kHostFailure, "lost the job");
  if (WIFSIGNALED(status))
    throw RunError(kJobNotBuilt, std::string("the job did not build: the host stopped on signal ") +
                                     std::to_string(WTERMSIG(status)));
  return WEXITSTATUS(status);
}

// The add-in reports a failed build only in its log, which goes with the
// staging folder: its error records are passed on.
void passOnLogErrors(const fs::path& log) {
  std::ifstream file(log);
  bool first = true;
  for (std::string line; std::getline(file, line);) {
    if (line.find("[---E---]") == std::string::npos) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t thread = line.find("[thread ");
    const size_t text = thread == std::string::npos ? 0 : line.find("] ", thread);
    if (first) std::cerr << "clampwright: the add-in's log says:" << std::endl;
    first = false;
    std::cerr << "  " << (text == std::string::npos ? line : line.substr(text + 2)) << std::endl;
  }
}

int run(const std::vector<std::string>& arguments) {
  const Options options = parseCommandLine(arguments);
  if (options.help) {
    std::cout << usageText();
    return kSuccess;
  }
  const Installation installed = installation();
  if (options.listFaces) {
    listPartFaces(options, installed, std::cout);
    return kSuccess;
  }
  StagingFolder staging(options.out);
  const int code = runInChild(options, installed, staging.path());
  if (code == kJobNotBuilt) passOnLogErrors(staging.path() / "gripnests.log");
  if (code != kSuccess) return code;
  std::cout << "  written:\n";
  for (const fs::path& file : staging.commit(kOutputFiles)) std::cout << "    " << file.string() << "\n";
  return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const RunError& error) {
    std::cerr << "clampwright: " << error.what() << std::endl;
    if (error.code() == kBadUsage) std::cerr << "Try 'clampwright --help'." << std::endl;
    return error.code();
  } catch (const std::exception& error) {
    std::cerr << "clampwright: " << error.what() << std::endl;
    return kHostFailure;
  }
}
