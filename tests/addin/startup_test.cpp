// Loading and unloading the add-in as the host does: its tab, panel, button
// and command definition, each refusal of the host on the way, and the
// message box when the load breaks down.
#include <unistd.h>

#include "addin_fixture.h"

namespace addin_test {
namespace {

using adsk::core::Ptr;
using adsk::testing::FaultScope;

Ptr<adsk::core::ToolbarTab> toolsTab() {
  Ptr<adsk::core::Workspace> workspace =
      adsk::core::Application::get()->userInterface()->workspaces()->itemById("FusionSolidEnvironment");
  return workspace->toolbarTabs()->itemById("ToolsTab");
}

Ptr<adsk::core::ToolbarPanel> addinPanel() {
  Ptr<adsk::core::ToolbarTab> tab = toolsTab();
  return tab ? tab->toolbarPanels()->itemById("Gripnests_panel") : nullptr;
}

using StartupTest = AddinTest;

TEST_F(StartupTest, RunAddsThePanelToTheToolsTabAndRegistersTheCommandWithItsButton) {
  LogMark log;
  ASSERT_TRUE(addin().run());

  const std::vector<std::string> records = log.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front(), "Gripnests loading started");
  EXPECT_TRUE(log.has("Gripnests Info: toolbarPanel added explicitly"));
  EXPECT_FALSE(log.has("Gripnests Info: toolbarTab added explicitly"));  // the host has the tab

  Ptr<adsk::core::ToolbarTab> tab = toolsTab();
  EXPECT_EQ(tab->name(), "UTILITIES");
  Ptr<adsk::core::ToolbarPanels> panels = tab->toolbarPanels();
  Ptr<adsk::core::ToolbarPanel> panel = panels->item(panels->count() - 1);  // empty position: at the end
  EXPECT_EQ(panel->id(), "Gripnests_panel");
  EXPECT_EQ(panel->name(), "Clampwright");

  Ptr<adsk::core::CommandDefinition> definition = ui()->commandDefinitions()->itemById(kCommandId);
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->name(), "Brannik Clampwright");
  EXPECT_EQ(definition->tooltip(), "A tool for designing gripnests");
  EXPECT_EQ(definition->resourceFolder(), "./resources/");
  EXPECT_EQ(adsk::host::handlerCount(definition->commandCreated()), 1u);

  Ptr<adsk::core::CommandControl> button = panel->controls()->itemById(kCommandId);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->commandDefinition(), definition);
  EXPECT_TRUE(adsk::host::shownMessageBoxes().empty());
}

TEST_F(StartupTest, RunAddsTheToolsTabWhenTheWorkspaceHasNone) {
  ASSERT_TRUE(adsk::testing::removeToolbarTab("FusionSolidEnvironment", "ToolsTab"));
  LogMark log;
  ASSERT_TRUE(addin().run());
  EXPECT_TRUE(log.has("Gripnests Info: toolbarTab added explicitly"));
  ASSERT_TRUE(toolsTab());
  EXPECT_EQ(toolsTab()->name(), "Brannik_Gripnests_Tab");
  EXPECT_TRUE(addinPanel());
}

TEST_F(StartupTest, ASecondRunIsRefusedTheDefinitionAndAddsNoSecondButton) {
  ASSERT_TRUE(addin().run());
  LogMark log;
  EXPECT_FALSE(addin().run());
  EXPECT_TRUE(log.has("Gripnests Error: cmdDef failed to be created"));
  EXPECT_FALSE(log.has("Gripnests Info: toolbarPanel added explicitly"));  // found this time
  EXPECT_EQ(addinPanel()->controls()->count(), 1u);
}

TEST_F(StartupTest, StopRemovesButtonAndDefinitionAndKeepsTabAndPanel) {
  ASSERT_TRUE(addin().run());
  EXPECT_TRUE(addin().stop());
  EXPECT_FALSE(ui()->commandDefinitions()->itemById(kCommandId));
  ASSERT_TRUE(addinPanel());
  EXPECT_EQ(addinPanel()->controls()->count(), 0u);
  EXPECT_FALSE(addin().stop());  // the user interface was let go

  EXPECT_TRUE(addin().run());  // a reload registers afresh
  EXPECT_TRUE(ui()->commandDefinitions()->itemById(kCommandId));
}

TEST_F(StartupTest, StopWithoutARunTouchesNothing) {
  Ptr<adsk::core::CommandDefinition> foreign =
      ui()->commandDefinitions()->addButtonDefinition(kCommandId, "someone else's", "", "");
  EXPECT_FALSE(addin().stop());
  EXPECT_TRUE(foreign->isValid());
}

TEST_F(StartupTest, StopAfterTheDefinitionIsGoneStillLetsTheUserInterfaceGo) {
  ASSERT_TRUE(addin().run());
  ASSERT_TRUE(ui()->commandDefinitions()->itemById(kCommandId)->deleteMe());
  EXPECT_TRUE(addin().stop());
  EXPECT_FALSE(addin().stop());
}

TEST_F(StartupTest, StopWithoutDefinitionsFailsAndKeepsTheUserInterfaceForALaterStop) {
  ASSERT_TRUE(addin().run());
  {
    FaultScope refused("UserInterface::commandDefinitions");
    EXPECT_FALSE(addin().stop());
  }
  EXPECT_TRUE(ui()->commandDefinitions()->itemById(kCommandId));
  EXPECT_TRUE(addin().stop());
  EXPECT_FALSE(ui()->commandDefinitions()->itemById(kCommandId));
}

// Each refusal of the host on the way ends the load with its own error line
// and no message box.
struct Refusal {
  const char* operation;
  const char* error;
  bool withoutToolsTab;
};

class StartupRefusalTest : public AddinTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StartupRefusalTest, EndsTheLoadWithItsErrorLine) {
  if (GetParam().withoutToolsTab) {
    ASSERT_TRUE(adsk::testing::removeToolbarTab("FusionSolidEnvironment", "ToolsTab"));
  }
  LogMark log;
  {
    FaultScope refused(GetParam().operation);
    EXPECT_FALSE(addin().run());
  }
  const std::vector<std::string> records = log.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back(), GetParam().error);
  EXPECT_EQ(records.back().rfind("Gripnests Error: ", 0), 0u);
  EXPECT_TRUE(adsk::host::shownMessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, StartupRefusalTest,
    ::testing::Values(
        Refusal{"Application::get", "Gripnests Error: Application instance failed to be retrieved", false},
        Refusal{"Application::userInterface", "Gripnests Error: UI instance failed to be retrived", false},
        Refusal{"UserInterface::workspaces", "Gripnests Error: workspaces failed to be retrieved", false},
        Refusal{"Workspaces::itemById", "Gripnests Error: workspace failed to be retrieved", false},
        Refusal{"Workspace::toolbarTabs", "Gripnests Error: toolbarTabs failed to be retrieved", false},
        Refusal{"ToolbarTabs::add", "Gripnests Error: toolbarTab not present", true},
        Refusal{"ToolbarTab::toolbarPanels", "Gripnests Error: toolbarPanels failed to be retrieved", false},
        Refusal{"ToolbarPanels::add", "Gripnests Error: toolbarPanel failed to be retrieved", false},
        Refusal{"UserInterface::commandDefinitions",
                "Gripnests Error: commandDefinitions failed to be retrieved", false},
        Refusal{"CommandDefinitions::addButtonDefinition", "Gripnests Error: cmdDef failed to be created",
                false},
        Refusal{"CommandDefinition::commandCreated",
                "Gripnests Error: commandCreatedEvent failed to be retrieved", false},
        Refusal{"CommandCreatedEvent::add", "Gripnests Error: command failed to be created", false},
        Refusal{"ToolbarPanel::controls", "Gripnests Error: toolbarControls failed to be retrieved", false},
        Refusal{"ToolbarControls::addCommand", "Gripnests Error: toolbarControl failed to be added", false}),
    [](const auto& instance) { return parameterName(instance.param.operation); });

TEST_F(StartupTest, ARefusedDefinitionLeavesTheAddedTabAndPanel) {
  ASSERT_TRUE(adsk::testing::removeToolbarTab("FusionSolidEnvironment", "ToolsTab"));
  FaultScope refused("CommandDefinitions::addButtonDefinition");
  EXPECT_FALSE(addin().run());
  ASSERT_TRUE(toolsTab());
  EXPECT_TRUE(addinPanel());
}

// A fresh load of the add-in: a copy of the module, with its own globals and
// its own log set-up, run in a working directory of the test's choosing.
class FreshLoadTest : public test_support::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A file of its own for each test: a loaded module's file must not be
    // written over, and a second load of one path gives the first module.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = std::filesystem::temp_directory_path() /
              ("gripnests_fresh_load_" + std::to_string(getpid()) + "_" + test);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    copy_ = folder_ / "Clampwright.so";
    std::filesystem::copy_file(GRIPNESTS_ADDIN_MODULE, copy_);
    workingFolder_ = std::filesystem::current_path();
  }
  void TearDown() override {
    std::filesystem::current_path(workingFolder_);
    HostTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::filesystem::path copy_;
  std::filesystem::path workingFolder_;
};

TEST_F(FreshLoadTest, TheStartLineIsTheFirstRecordOfTheLog) {
  AddinModule fresh(copy_);
  ASSERT_TRUE(fresh.loaded());
  ASSERT_TRUE(fresh.run());
  const std::vector<std::string> records = logRecords();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front(), "Gripnests loading started");
  EXPECT_TRUE(fresh.stop());
}

// The log file cannot be opened (a folder stands in its place): the start
// line is lost and the load goes on, until the panel's info line throws
// inside the guarded steps and ends in the message box.
TEST_F(FreshLoadTest, AnExceptionDuringTheLoadShowsTheMessageBox) {
  std::filesystem::create_directories(folder_ / "cwd" / "gripnests.log");
  std::filesystem::current_path(folder_ / "cwd");
  AddinModule fresh(copy_);
  ASSERT_TRUE(fresh.loaded());
  EXPECT_FALSE(fresh.run());
  const std::vector<adsk::host::MessageBoxRecord> boxes = adsk::host::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Brannik Gripnests addin failed to loaded.");
  EXPECT_EQ(boxes[0].title, "");
  EXPECT_EQ(boxes[0].buttons, 0);
  EXPECT_EQ(boxes[0].icon, 0);
  EXPECT_TRUE(fresh.stop());
}

}  // namespace
}  // namespace addin_test
