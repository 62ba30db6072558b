// Test support for the add-in: the add-in module loaded as the host loads
// it, a running host around each test, a bare dialog for the shell's own
// functions, and the diagnostic log read back.
#pragma once

#include <adsk/host/DialogSession.h>
#include <adsk/host/HostUserInterface.h>
#include <adsk/testing/Toolbars.h>
#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/host_fixture.h"

namespace addin_test {

inline const std::string kCommandId = "Brannik_Gripnests_Cmd";

// The add-in module, its entry points found by their plain names. A copy of
// the file loads as a second module with its own globals and its own log
// set-up, as a fresh load of the add-in would.
class AddinModule {
 public:
  explicit AddinModule(const std::string& path = GRIPNESTS_ADDIN_MODULE)
      : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) return;
    run_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "run"));
    stop_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "stop"));
  }
  AddinModule(const AddinModule&) = delete;
  AddinModule& operator=(const AddinModule&) = delete;

  // The module of the build tree, loaded once for the whole test program.
  static AddinModule& installed() {
    static AddinModule module;
    return module;
  }

  bool loaded() const { return run_ && stop_; }
  bool run() const { return run_(""); }
  bool stop() const { return stop_(""); }

 private:
  using EntryPoint = bool (*)(const char*);
  void* handle_;
  EntryPoint run_ = nullptr;
  EntryPoint stop_ = nullptr;
};

// A name for a test parameter from its text.
inline std::string parameterName(const std::string& text) {
  std::string name;
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// The log's records: the text of each line after its "[thread N] " prefix.
// A record may span lines of the file when its message holds a '\n'.
inline std::vector<std::string> logRecords() {
  spdlog::default_logger()->flush();
  std::ifstream file("gripnests.log", std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  const std::string text = content.str();
  std::vector<std::string> records;
  const std::string prefixEnd = "] ", lineEnd = "\r\n";
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(lineEnd, at);
    if (end == std::string::npos) end = text.size();
    const size_t thread = text.find("[thread ", at);
    const size_t start = thread < end ? text.find(prefixEnd, thread) + prefixEnd.size() : at;
    records.push_back(text.substr(start, end - start));
    at = end + lineEnd.size();
  }
  return records;
}

// The records written since it was made; all of them when the log was
// started afresh in between.
class LogMark {
 public:
  LogMark() : seen_(logRecords().size()) {}
  std::vector<std::string> records() const {
    std::vector<std::string> all = logRecords();
    if (all.size() < seen_) return all;
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
  }
  bool has(const std::string& record) const {
    for (const std::string& written : records())
      if (written == record) return true;
    return false;
  }

 private:
  size_t seen_;
};

// A running host, with the add-in unloaded again after each test.
class AddinTest : public test_support::HostTest {
 protected:
  static AddinModule& addin() { return AddinModule::installed(); }

  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(addin().loaded()) << dlerror();
  }
  void TearDown() override {
    adsk::testing::clearFaults();
    addin().stop();
    HostTest::TearDown();
  }

  static adsk::core::Ptr<adsk::core::UserInterface> ui() {
    return adsk::core::Application::get()->userInterface();
  }

  // The add-in's dialog, opened by the user after a successful load.
  static adsk::host::DialogSession openDialog() {
    EXPECT_TRUE(addin().run());
    return adsk::host::DialogSession(kCommandId);
  }
};

// A created handler that builds nothing, for dialogs that a test fills by
// hand.
class BareDialogHandler : public adsk::core::CommandCreatedEventHandler {
 public:
  void notify(const adsk::core::Ptr<adsk::core::CommandCreatedEventArgs>&) override {}
};

// A running host and an empty dialog of a command of the test's own.
class BareDialogTest : public test_support::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    adsk::core::Ptr<adsk::core::CommandDefinition> definition =
        ui()->commandDefinitions()->addButtonDefinition("bare_dialog", "Bare", "", "");
    definition->commandCreated()->add(&handler_);
    session_ = std::make_unique<adsk::host::DialogSession>(definition);
    inputs_ = session_->inputs();
  }
  void TearDown() override {
    inputs_.reset();
    session_.reset();
    HostTest::TearDown();
  }

  static adsk::core::Ptr<adsk::core::UserInterface> ui() {
    return adsk::core::Application::get()->userInterface();
  }

  adsk::core::Ptr<adsk::core::ValueCommandInput> addValue(const std::string& id, double centimetres = 0.0) {
    return inputs_->addValueInput(id, id, "mm", adsk::core::ValueInput::createByReal(centimetres));
  }
  adsk::core::Ptr<adsk::core::BoolValueCommandInput> addCheckBox(const std::string& id, bool value = false) {
    return inputs_->addBoolValueInput(id, id, true, "", value);
  }
  adsk::core::Ptr<adsk::core::SelectionCommandInput> addSelection(
      const std::string& id, std::initializer_list<const char*> filters) {
    adsk::core::Ptr<adsk::core::SelectionCommandInput> input = inputs_->addSelectionInput(id, id, "");
    for (const char* filter : filters) input->addSelectionFilter(filter);
    input->setSelectionLimits(0, 0);
    return input;
  }

  BareDialogHandler handler_;
  std::unique_ptr<adsk::host::DialogSession> session_;
  adsk::core::Ptr<adsk::core::CommandInputs> inputs_;
};

}  // namespace addin_test
