// The child-process road of STEP reading where the child is not the reader
// one expects: missing, silent, or failing. Each answer is a refusal with a
// reason, never a failure of the caller.
#include "kernel/isolated_step_reading.h"

#include <gtest/gtest.h>

namespace kernel::test {
namespace {

TEST(IsolatedStepReading, AChildThatIsNotAWorkingReaderGivesARefusal) {
  const std::string file = std::string(GRIPNESTS_TEST_DATA) + "/hostile/sound_box.stp";
  struct Case {
    const char* program;
    const char* refusal;
  } cases[] = {
      {"/nonexistent/adsk_step_reader", "the STEP reader program could not be started"},
      {"/bin/true", "the STEP reader's answer is garbled"},
      {"/bin/false", "the STEP translator crashed on it (status 1)"},
  };
  for (const Case& c : cases) {
    const StepReading reading = readStepIsolated(file, c.program, {}, {10, 1024});
    EXPECT_EQ(reading.refusal, c.refusal) << c.program;
    EXPECT_TRUE(reading.solids.empty()) << c.program;
  }
}

}  // namespace
}  // namespace kernel::test
