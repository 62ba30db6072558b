// Failure tables: a step run with one host call refused (the k-th call of an
// operation alone), and how it answered.
#pragma once

#include <adsk/testing/FaultInjection.h>

#include <exception>
#include <string>

namespace test_support {

enum Answer { kTrue, kFalse, kThrows };

// Runs `step`, a callable answering bool, with the call-th call of
// `operation` from now refused (none when call is 0); the fault is cleared
// on return.
template <class Step>
Answer answerWithCallRefused(const std::string& operation, int call, Step&& step) {
  adsk::testing::FaultScope fault;
  if (call > 0) adsk::testing::failCall(operation, call);
  try {
    return step() ? kTrue : kFalse;
  } catch (const std::exception&) {
    return kThrows;
  }
}

}  // namespace test_support
