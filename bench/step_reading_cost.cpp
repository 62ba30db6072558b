// What reading a STEP file in the child process costs over reading it in
// the host's own process, on the largest parts of the test data.
//
//   build/bench/step_reading_cost [repetitions]
//
// Prints, per part, the median wall-clock time of both roads and their
// difference: the price of starting the reader, its own OCCT start-up, and
// handing the solids back in binary B-rep form.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/isolated_step_reading.h"

namespace {

template <typename Read>
double medianMilliseconds(int repetitions, Read read) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const kernel::StepReading reading = read();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!reading.refusal.empty()) std::printf("  refused: %s\n", reading.refusal.c_str());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const kernel::ReaderLimits limits{600, 16384};
  // The first in-process read pays OCCT's translator start-up once.
  kernel::readStepChecked(std::string(GRIPNESTS_TEST_DATA) + "/nist_ftc_11_asme1_rb.stp");
  for (const char* part : {"nist_ftc_10_asme1_rb.stp", "nist_ctc_01_asme1_rd.stp"}) {
    const std::string path = std::string(GRIPNESTS_TEST_DATA) + "/" + part;
    const double inProcess = medianMilliseconds(repetitions, [&] { return kernel::readStepChecked(path); });
    const double isolated = medianMilliseconds(
        repetitions, [&] { return kernel::readStepIsolated(path, GRIPNESTS_STEP_READER, {}, limits); });
    std::printf("%-28s in process %8.1f ms   child process %8.1f ms   cost %+7.1f ms (%+.0f%%)\n", part,
                inProcess, isolated, isolated - inProcess, 100 * (isolated - inProcess) / inProcess);
  }
  return 0;
}
