// The add-in's diagnostic log: one file, "gripnests.log", in the host
// process's working directory, set up on the first message of a load of the
// library and written through spdlog's default logger.
//
// Every log site uses the same idiom: run the set-up if it has not run
// (ensure_logging), then write a ready-made string at info or error.
#pragma once

#include <string>

class LoggingSingleton {
 public:
  // The whole set-up: truncates the file, registers the "multi_sink" logger
  // as spdlog's default and gives it the record format. Throws spdlog's
  // exception when the file can't be opened.
  LoggingSingleton();

  // Writes the message at the level that the severity names: 0 error,
  // 1 warning, 2 info; any other severity writes nothing.
  void log_message(std::string message, int severity);
};

// The set-up, run once per load of the library (thread-safe). A set-up that
// threw is tried again by the next call.
LoggingSingleton& ensure_logging();

// The idiom for the log sites.
void log_info(const std::string& message);
void log_error(const std::string& message);
