// Reading back the diagnostic log in tests: the lines written since a mark,
// with their level letter and text, so a test can check exactly which lines
// a call wrote. The log is set up once per process, so a test marks where it
// starts instead of expecting an empty file.
#pragma once

#include <spdlog/spdlog.h>

#include <fstream>
#include <string>
#include <vector>

#include "logging/logging.h"

namespace test_support {

struct LogLine {
  char level;  // 'I' info, 'E' error, 'W' warning
  std::string text;
  bool operator==(const LogLine& other) const { return level == other.level && text == other.text; }
};

inline LogLine info(std::string text) { return {'I', std::move(text)}; }
inline LogLine error(std::string text) { return {'E', std::move(text)}; }

inline std::ostream& operator<<(std::ostream& out, const LogLine& line) {
  return out << line.level << " \"" << line.text << "\"";
}

// Records look like "[time] [multi_sink] [---I---] [thread N] text\r\n".
class LogMark {
 public:
  LogMark() : start_(allLines().size()) {}

  // The lines written since the mark.
  std::vector<LogLine> linesSince() const {
    std::vector<std::string> lines = allLines();
    std::vector<LogLine> parsed;
    for (size_t i = start_; i < lines.size(); ++i) parsed.push_back(parse(lines[i]));
    return parsed;
  }

 private:
  static constexpr const char* kFile = "gripnests.log";
  static constexpr const char* kLevelOpen = "[---";
  static constexpr const char* kThreadTag = "] [thread ";

  static std::vector<std::string> allLines() {
    ensure_logging();
    spdlog::default_logger()->flush();
    std::ifstream file(kFile, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  static LogLine parse(const std::string& line) {
    const size_t level = line.find(kLevelOpen);
    const size_t thread = line.find(kThreadTag);
    if (level == std::string::npos || thread == std::string::npos) return {'?', line};
    const size_t textStart = line.find("] ", thread + 1);
    return {line[level + 4], textStart == std::string::npos ? std::string() : line.substr(textStart + 2)};
  }

  size_t start_;
};

}  // namespace test_support
