// The diagnostic log: its file, record format, severities and set-up. Each
// case runs in a fresh child process, since the set-up happens once per
// process.
#include "logging/logging.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A fresh working directory for one child process, inside the process's
// private working directory, so that it goes when that goes.
fs::path enterFreshDirectory(const std::string& name) {
  const fs::path directory = fs::current_path() / ("log_" + name);
  fs::create_directories(directory);
  // The log is read back by a relative name, so a case must come here before its first message.
  // Only the child moves; the parent's working directory stays as it was.
  fs::current_path(directory);
  return directory;
}

// Call it after at least one message has set up the logger. A file that can't be opened gives an
// empty text, which then fails the caller's check.
std::string logText() {
  // Records may still sit in the logger's buffer, and the file is read through a separate stream.
  spdlog::default_logger()->flush();
  // Binary mode keeps the \r\n record ends that the cases compare; text mode on Windows would turn
  // them into \n.
  std::ifstream file("gripnests.log", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Exits the child with 0 when the condition holds, else explains and fails.
void require(bool condition, const std::string& explanation) {
  if (condition) return;
  std::cerr << "FAILED: " << explanation << std::endl;
  // Any status but 0 fails the ExitedWithCode(0) that each case expects.
  std::exit(1);
}

class Log : public ::testing::Test {
 protected:
  // This style starts the test program anew for the child instead of only forking it, so the child
  // inherits no logger that is already set up.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// regex_match must cover the whole file, so a surviving "old content" line would fail it as surely
// as a wrong field.
TEST_F(Log, FirstMessageTruncatesTheFileAndRecordsHaveTheFormat) {
  EXPECT_EXIT(
      {
        enterFreshDirectory("format");
        std::ofstream("gripnests.log") << "old content\n";
        log_info("In create_slice_sketch:");
        const std::string text = logText();
        const std::regex record(
            R"(\[\d\d:\d\d:\d\d [+-]\d\d:\d\d\] \[multi_sink\] \[---I---\] \[thread \d+\] In create_slice_sketch:\r\n)");
        require(std::regex_match(text, record), "record: " + text);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A dot in the pattern matches neither \r nor \n, so each .* stays within one record. An extra
// record for 3 or -1 would therefore break the match.
TEST_F(Log, SeveritiesMapToLevelsAndOthersWriteNothing) {
  EXPECT_EXIT(
      {
        enterFreshDirectory("severities");
        LoggingSingleton& logging = ensure_logging();
        logging.log_message("zero", 0);
        logging.log_message("one", 1);
        logging.log_message("two", 2);
        logging.log_message("three", 3);
        logging.log_message("minus", -1);
        log_error("an error");
        const std::string text = logText();
        const std::regex levels(
            R"(.*\[---E---\].* zero\r\n.*\[---W---\].* one\r\n.*\[---I---\].* two\r\n.*\[---E---\].* an error\r\n)");
        require(std::regex_match(text, levels), "levels: " + text);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The {0} must come out literally, so the message can't serve as a format string. The first \r\n
// found must also be the last two characters, which shows that the inner line feeds stay bare.
TEST_F(Log, MessagesAreWrittenAsTheyStandAndLineFeedsSpanLines) {
  EXPECT_EXIT(
      {
        enterFreshDirectory("lines");
        log_info("census:\nlines: 4\narcs {0}: 1");
        const std::string text = logText();
        require(text.size() > 2 && text.compare(text.size() - 2, 2, "\r\n") == 0, "record end: " + text);
        require(text.find("census:\nlines: 4\narcs {0}: 1\r\n") != std::string::npos, "body: " + text);
        require(text.find("\r\n") == text.size() - 2, "only one record end: " + text);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Log, AnUnwritableDirectoryThrowsAndTheNextMessageTriesAgain) {
  EXPECT_EXIT(
      {
        const fs::path good = enterFreshDirectory("retry");
        const fs::path gone = good / "gone";
        fs::create_directories(gone);
        fs::current_path(gone);
        fs::remove(gone);
        bool threw = false;
        try {
          // The working directory has just been removed, so the log file can't be created in it.
          log_info("lost");
        } catch (const std::exception&) {
          threw = true;
        }
        require(threw, "the set-up did not throw");
        fs::current_path(good);
        log_info("kept");
        const std::string text = logText();
        require(text.find("kept\r\n") != std::string::npos && text.find("lost") == std::string::npos, text);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The threads may log in either order, so each line is searched for on its own. Set-up empties the
// file, so a second one could wipe out the other thread's line.
TEST_F(Log, TwoThreadsLoggingFirstSetItUpOnce) {
  EXPECT_EXIT(
      {
        enterFreshDirectory("threads");
        std::thread first([] { log_info("from one"); });
        std::thread second([] { log_info("from two"); });
        first.join();
        second.join();
        const std::string text = logText();
        require(
            text.find("from one\r\n") != std::string::npos && text.find("from two\r\n") != std::string::npos,
            text);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
