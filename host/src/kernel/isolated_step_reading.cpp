// The child process that reads STEP files, and its report.
//
// The report is a few text lines ("note <text>", "refused <text>"), then,
// for a file that was read, the line "solids" followed by one compound of
// the solids written by BinTools. The parent reads the pipe with poll until
// the child closes it or the time runs out, then reaps the child; a child
// past its time is killed. The memory limit is the child's address space
// (RLIMIT_AS), except under AddressSanitizer, which reserves terabytes of
// address space for its shadow and could not start within any limit.
#include "kernel/isolated_step_reading.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <BinTools.hxx>
#include <TopoDS_Iterator.hxx>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "kernel/compound.h"

namespace kernel {
namespace {

constexpr char kSolidsLine[] = "solids\n";
constexpr char kNotePrefix[] = "note ";
constexpr char kRefusalPrefix[] = "refused ";
// The exit status of a child whose exec failed.
constexpr int kExecFailed = 127;
// How often the parent looks whether a child that closed its report has
// exited.
constexpr std::chrono::milliseconds kReapInterval{1};

using Clock = std::chrono::steady_clock;

// One line of the report: no line feed may split it.
std::string reportLine(const char* prefix, std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return prefix + text + "\n";
}

StepReading refusal(std::string reason) {
  StepReading reading;
  reading.refusal = std::move(reason);
  return reading;
}

// What the child wrote, parsed; a report without a refusal and without
// solids is refused as garbled.
StepReading decodeStepReading(const std::string& report) {
  StepReading reading;
  size_t position = 0;
  while (position < report.size()) {
    const size_t end = report.find('\n', position);
    if (end == std::string::npos) break;
    const std::string line = report.substr(position, end - position + 1);
    position = end + 1;
    if (line == kSolidsLine) {
      std::istringstream binary(report.substr(position));
      TopoDS_Shape compound;
      try {
        BinTools::Read(compound, binary);
      } catch (const Standard_Failure&) {
        compound.Nullify();
      }
      if (compound.IsNull()) return refusal("the STEP reader's answer is garbled");
      for (TopoDS_Iterator it(compound); it.More(); it.Next()) reading.solids.push_back(it.Value());
      return reading;
    }
    const std::string text = line.substr(0, line.size() - 1);
    if (text.rfind(kNotePrefix, 0) == 0) reading.notes.push_back(text.substr(sizeof(kNotePrefix) - 1));
    if (text.rfind(kRefusalPrefix, 0) == 0) reading.refusal = text.substr(sizeof(kRefusalPrefix) - 1);
  }
  if (reading.refusal.empty()) reading.refusal = "the STEP reader's answer is garbled";
  return reading;
}

std::string secondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void execReader(int reportWriteEnd, char* const* argv, const ReaderLimits& limits) {
  if (reportWriteEnd == kReaderReportDescriptor)
    fcntl(reportWriteEnd, F_SETFD, 0);
  else if (dup2(reportWriteEnd, kReaderReportDescriptor) < 0)
    _exit(kExecFailed);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
#if !defined(__SANITIZE_ADDRESS__)
  const rlim_t bytes = static_cast<rlim_t>(limits.megabytes) << 20;
  const rlimit addressSpace{bytes, bytes};
  setrlimit(RLIMIT_AS, &addressSpace);
#else
  (void)limits;
#endif
  execv(argv[0], argv);
  _exit(kExecFailed);
}

// Reads the child's report until it closes the pipe or the deadline
// passes; false when the deadline passed.
bool readReport(int reportReadEnd, Clock::time_point deadline, std::string& report) {
  char buffer[1 << 16];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{reportReadEnd, POLLIN, 0};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    if (ready < 0 && errno != EINTR) return true;
    if (ready <= 0) continue;
    const ssize_t got = read(reportReadEnd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    report.append(buffer, static_cast<size_t>(got));
  }
}

// Waits for the child until the deadline, then kills it; false when it had
// to be killed.
bool reap(pid_t child, Clock::time_point deadline, int& status) {
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) return true;
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(kReapInterval);
  }
  kill(child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

}  // namespace

std::string encodeStepReading(const StepReading& reading) {
  std::string report;
  for (const std::string& note : reading.notes) report += reportLine(kNotePrefix, note);
  if (!reading.refusal.empty()) return report + reportLine(kRefusalPrefix, reading.refusal);
  std::ostringstream binary;
  BinTools::Write(compoundOf(reading.solids), binary);
  return report + kSolidsLine + binary.str();
}

StepReading readStepIsolated(const std::string& path, const std::string& program,
                             const std::vector<std::string>& arguments, const ReaderLimits& limits) {
  std::vector<std::string> words{program, path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return refusal("the STEP reader could not be started");
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(limits.seconds));
  const pid_t child = fork();
  if (child == 0) execReader(report[1], argv.data(), limits);
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    return refusal("the STEP reader could not be started");
  }
  std::string text;
  const bool intime = readReport(report[0], deadline, text);
  close(report[0]);
  int status = 0;
  const bool exited = reap(child, intime ? deadline : Clock::now(), status);
  if (!intime || !exited) return refusal("reading it took longer than " + secondsText(limits.seconds) + " s");
  if (WIFSIGNALED(status))
    return refusal("the STEP translator crashed on it (signal " + std::to_string(WTERMSIG(status)) + ")");
  const int exitStatus = WEXITSTATUS(status);
  if (exitStatus == kExecFailed) return refusal("the STEP reader program could not be started");
  // A sanitizer that caught a fault ends the child with a status of its own.
  if (exitStatus != 0 && exitStatus != kReaderRefusedStatus)
    return refusal("the STEP translator crashed on it (status " + std::to_string(exitStatus) + ")");
  StepReading reading = decodeStepReading(text);
  if (exitStatus != 0 && reading.refusal.empty()) return refusal("the STEP reader's answer is garbled");
  return reading;
}

}  // namespace kernel
