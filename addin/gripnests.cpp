// The add-in's entry points and its command.
//
// The host calls run when it loads the add-in and stop when it unloads it.
// run makes sure the add-in's tab and panel are in the design workspace's
// toolbar, registers the command's button definition, puts its button into
// the panel and hooks the command-created handler to it; stop takes button
// and definition away again. Each start of the command raises the created
// handler, which hooks the dialog's other four handlers to that command and
// builds the dialog. The handler objects are static: the host holds plain
// pointers to them.
#include <adsk/core/CoreAll.h>

#include <string>

#include "addin/about_text.h"
#include "addin/dialog_ids.h"
#include "addin/dialog_layout.h"
#include "logging/logging.h"

#if defined(_WIN32)
#define GRIPNESTS_EXPORT __declspec(dllexport)
#else
#define GRIPNESTS_EXPORT __attribute__((visibility("default")))
#endif

using namespace adsk::core;

namespace {

class cmd_validate_event_handler : public ValidateInputsEventHandler {
 public:
  void notify(const Ptr<ValidateInputsEventArgs>& eventArgs) override;
};

class cmd_execute_event_handler : public CommandEventHandler {
 public:
  void notify(const Ptr<CommandEventArgs>& eventArgs) override;
};

class cmd_input_changed_event_handler : public InputChangedEventHandler {
 public:
  void notify(const Ptr<InputChangedEventArgs>& eventArgs) override;
};

class cmd_destroy_event_handler : public CommandEventHandler {
 public:
  void notify(const Ptr<CommandEventArgs>& eventArgs) override;
};

class cmd_created_event_handler : public CommandCreatedEventHandler {
 public:
  void notify(const Ptr<CommandCreatedEventArgs>& eventArgs) override;
};

Ptr<Application> app;
Ptr<UserInterface> ui;

const std::string cmd_name = "Brannik Clampwright";
const std::string cmd_id = "Brannik_Gripnests_Cmd";
const std::string cmd_tooltip = "A tool for designing gripnests";
const std::string workspace_id = "FusionSolidEnvironment";
const std::string tab_id = "ToolsTab";
const std::string tab_name = "Brannik_Gripnests_Tab";
const std::string panel_id = "Gripnests_panel";
const std::string panel_name = "Clampwright";
const std::string panel_position_id = "";
const std::string resources_folder = "./resources/";

cmd_validate_event_handler cmd_validate_handler;
cmd_execute_event_handler cmd_execute_handler;
cmd_input_changed_event_handler cmd_input_changed_handler;
cmd_destroy_event_handler cmd_destroy_handler;
cmd_created_event_handler cmd_created_handler;

bool fail(const std::string& message) {
  log_error(message);
  return false;
}

// Start-up, step by step; each refusal of the host is logged with its own
// line and ends the load. The start line comes before the guarded steps:
// the log is only diagnostic, so a log that cannot be set up costs the line
// and not the load.
bool load_addin() {
  try {
    log_info("Gripnests loading started");
  } catch (...) {
  }
  try {
    app = Application::get();
    if (!app) return fail("Gripnests Error: Application instance failed to be retrieved");
    ui = app->userInterface();
    if (!ui) return fail("Gripnests Error: UI instance failed to be retrived");

    Ptr<Workspaces> workspaces = ui->workspaces();
    if (!workspaces) return fail("Gripnests Error: workspaces failed to be retrieved");
    Ptr<Workspace> workspace = workspaces->itemById(workspace_id);
    if (!workspace) return fail("Gripnests Error: workspace failed to be retrieved");
    Ptr<ToolbarTabs> tabs = workspace->toolbarTabs();
    if (!tabs) return fail("Gripnests Error: toolbarTabs failed to be retrieved");
    Ptr<ToolbarTab> tab = tabs->itemById(tab_id);
    if (!tab) {
      log_info("Gripnests Info: toolbarTab added explicitly");
      tab = tabs->add(tab_id, tab_name);
    }
    if (!tab) return fail("Gripnests Error: toolbarTab not present");
    Ptr<ToolbarPanels> panels = tab->toolbarPanels();
    if (!panels) return fail("Gripnests Error: toolbarPanels failed to be retrieved");
    Ptr<ToolbarPanel> panel = panels->itemById(panel_id);
    if (!panel) {
      log_info("Gripnests Info: toolbarPanel added explicitly");
      panel = panels->add(panel_id, panel_name, panel_position_id, false);
    }
    if (!panel) return fail("Gripnests Error: toolbarPanel failed to be retrieved");

    Ptr<CommandDefinitions> definitions = ui->commandDefinitions();
    if (!definitions) return fail("Gripnests Error: commandDefinitions failed to be retrieved");
    Ptr<CommandDefinition> definition =
        definitions->addButtonDefinition(cmd_id, cmd_name, cmd_tooltip, resources_folder);
    if (!definition) return fail("Gripnests Error: cmdDef failed to be created");
    Ptr<CommandCreatedEvent> created = definition->commandCreated();
    if (!created) return fail("Gripnests Error: commandCreatedEvent failed to be retrieved");
    if (!created->add(&cmd_created_handler)) return fail("Gripnests Error: command failed to be created");

    // Without a button in the panel the user could not start the command.
    Ptr<ToolbarControls> controls = panel->controls();
    if (!controls) return fail("Gripnests Error: toolbarControls failed to be retrieved");
    if (!controls->itemById(cmd_id) && !controls->addCommand(definition))
      return fail("Gripnests Error: toolbarControl failed to be added");
    return true;
  } catch (...) {
    if (ui) ui->messageBox("Brannik Gripnests addin failed to loaded.", "", OKButtonType, NoIconIconType);
    return false;
  }
}

// The command's button in the add-in's panel, when the toolbar still holds
// it; a missing step on the way just means there is nothing to take away.
Ptr<ToolbarControl> command_control() {
  Ptr<Workspaces> workspaces = ui->workspaces();
  Ptr<Workspace> workspace = workspaces ? workspaces->itemById(workspace_id) : nullptr;
  Ptr<ToolbarTabs> tabs = workspace ? workspace->toolbarTabs() : nullptr;
  Ptr<ToolbarTab> tab = tabs ? tabs->itemById(tab_id) : nullptr;
  Ptr<ToolbarPanels> panels = tab ? tab->toolbarPanels() : nullptr;
  Ptr<ToolbarPanel> panel = panels ? panels->itemById(panel_id) : nullptr;
  Ptr<ToolbarControls> controls = panel ? panel->controls() : nullptr;
  return controls ? controls->itemById(cmd_id) : nullptr;
}

// Shut-down: button and definition go, the tab and panel stay.
bool unload_addin() {
  if (!ui) return false;
  try {
    Ptr<CommandDefinitions> definitions = ui->commandDefinitions();
    if (!definitions) return false;
    if (Ptr<ToolbarControl> control = command_control()) control->deleteMe();
    if (Ptr<CommandDefinition> definition = definitions->itemById(cmd_id)) definition->deleteMe();
    ui.reset();
    return true;
  } catch (...) {
    if (ui)
      ui->messageBox("Brannik Gripnests addin failed to unload cleanly.", "", OKButtonType, NoIconIconType);
    return false;
  }
}

// Hooks the other four handlers to the new command and builds its dialog.
// A refused event, or no inputs, leaves the dialog empty.
void cmd_created_event_handler::notify(const Ptr<CommandCreatedEventArgs>& eventArgs) {
  log_info(cmd_name + " Command Created Event");
  if (!eventArgs) return;
  Ptr<Command> command = eventArgs->command();
  if (!command) return;

  Ptr<CommandEvent> execute = command->execute();
  if (!execute || !execute->add(&cmd_execute_handler)) return;
  Ptr<InputChangedEvent> input_changed = command->inputChanged();
  if (!input_changed || !input_changed->add(&cmd_input_changed_handler)) return;
  Ptr<ValidateInputsEvent> validate = command->validateInputs();
  if (!validate || !validate->add(&cmd_validate_handler)) return;
  Ptr<CommandEvent> destroy = command->destroy();
  if (!destroy || !destroy->add(&cmd_destroy_handler)) return;

  Ptr<CommandInputs> inputs = command->commandInputs();
  if (!inputs) return;
  const std::string about = shell::about_text(app);
  shell::build_dialog(command, inputs, about);
}

// For now only the line that names the changed input, in a dialog that has
// its status box.
void cmd_input_changed_event_handler::notify(const Ptr<InputChangedEventArgs>& eventArgs) {
  if (!eventArgs) return;
  Ptr<CommandInput> changed = eventArgs->input();
  if (!changed) return;
  Ptr<Command> command = changed->parentCommand();
  Ptr<CommandInputs> inputs = command ? command->commandInputs() : nullptr;
  if (!inputs) return;
  Ptr<TextBoxCommandInput> status = inputs->itemById(shell::dialog_ids::status_bar);
  if (!status) return;
  log_info(cmd_name + " Input Changed Event fired for input " + changed->id());
}

// For now the host's own answer stands.
void cmd_validate_event_handler::notify(const Ptr<ValidateInputsEventArgs>&) {}

// For now OK builds nothing.
void cmd_execute_event_handler::notify(const Ptr<CommandEventArgs>&) {}

void cmd_destroy_event_handler::notify(const Ptr<CommandEventArgs>&) {
  log_info(cmd_name + " Command Destroy Event");
}

}  // namespace

extern "C" GRIPNESTS_EXPORT bool run(const char*) { return load_addin(); }

extern "C" GRIPNESTS_EXPORT bool stop(const char*) { return unload_addin(); }
