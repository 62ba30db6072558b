// Set-up and writing of the diagnostic log.
#include "logging/logging.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace {

// Builds one file logger, makes it spdlog's default and sends messages to it. log_info and
// log_error call ensure_logging first, because write takes the default logger without checking
// that the set-up ran. log_message needs no such call: the object it is called on exists only once
// the constructor has finished.
constexpr const char* kLogFileName = "gripnests.log";
constexpr const char* kLoggerName = "multi_sink";
constexpr const char* kRecordPattern = "[%H:%M:%S %z] [%n] [%^---%L---%$] [thread %t] %v";
constexpr const char* kRecordEnd = "\r\n";

void write(spdlog::level::level_enum level, const std::string& message) {
  // The message is written as it stands, never read as a format string.
  spdlog::default_logger_raw()->log(level, spdlog::string_view_t(message));
}

}  // namespace

LoggingSingleton::LoggingSingleton() {
  auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(kLogFileName, /*truncate=*/true,
                                                                  spdlog::file_event_handlers{});
  auto logger = std::make_shared<spdlog::logger>(kLoggerName, std::move(sink));
  spdlog::set_default_logger(std::move(logger));
  // Must follow set_default_logger, since spdlog gives the formatter to the loggers registered at
  // that moment. The explicit CR LF ending lets a reader tell the end of a record from a lone '\n'
  // inside a message.
  spdlog::set_formatter(std::make_unique<spdlog::pattern_formatter>(
      kRecordPattern, spdlog::pattern_time_type::local, kRecordEnd));
}

void LoggingSingleton::log_message(std::string message, int severity) {
  switch (severity) {
    case 0:
      write(spdlog::level::err, message);
      break;
    case 1:
      write(spdlog::level::warn, message);
      break;
    case 2:
      write(spdlog::level::info, message);
      break;
    default:
      break;
  }
}

LoggingSingleton& ensure_logging() {
  static LoggingSingleton logging;
  return logging;
}

void log_info(const std::string& message) {
  ensure_logging();
  write(spdlog::level::info, message);
}

void log_error(const std::string& message) {
  ensure_logging();
  write(spdlog::level::err, message);
}
