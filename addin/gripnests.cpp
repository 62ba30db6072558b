// The add-in's entry points and its command.
//
// The host calls run when it loads the add-in and stop when it unloads it.
// run makes sure the add-in's tab and panel are in the design workspace's
// toolbar, registers the command's button definition, puts its button into
// the panel and hooks the command-created handler to it; stop takes button
// and definition away again. Each start of the command raises the created
// handler, which hooks the dialog's other four handlers to that command and
// builds the dialog. While the dialog is open the input-changed handler
// keeps it coherent and refits the jaw stock, the validate handler allows OK
// for a valid orientation, and OK runs the job. The handler objects are
// static: the host holds plain pointers to them. The handlers catch
// nothing: what they let out is the host's to report.
#include <adsk/core/CoreAll.h>

#include <optional>
#include <string>
#include <vector>

#include "addin/about_text.h"
#include "addin/dialog_ids.h"
#include "addin/dialog_layout.h"
#include "addin/dialog_readers.h"
#include "addin/dialog_writers.h"
#include "addin/status_text.h"
#include "logging/logging.h"
#include "util/gripnest.h"
#include "util/jaw_stock_creation.h"
#include "util/jaw_stock_fitting.h"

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

// --- Input-changed reactions ----------------------------------------------

// The stock inputs, in the order they are switched on and off.
const std::vector<std::string> stock_input_ids(shell::dialog_ids::jaw_stock.begin(),
                                               shell::dialog_ids::jaw_stock.end());

const std::string part_selected_text =
    "Part body selected. Select existing jaws stock or\nleave jaws selector empty to auto generate stock";
const std::string no_jaws_selected_text =
    "No jaws stocks selected. Select existing jaws stocks,\nor leave jaws selector empty to auto generate "
    "stock";
const std::string no_body_selected_error = "Error: No BRepBody selected";
const std::string multiple_bodies_error = "Error: multiple bodies selected";

std::string coordinates(const Ptr<Vector3D>& v) {
  return std::to_string(v->x()) + ", " + std::to_string(v->y()) + ", " + std::to_string(v->z());
}

// The status after a refit on a change of direction: both directions.
std::string directions_text(const util::GripnestsOrientation& orientation) {
  return "Spindle direction: (" + coordinates(orientation.spindle_direction) + ")\n" +
         "Jaws opening direction : (" + coordinates(orientation.opening_direction) + ")";
}

// The stock fitted to the part in the picked orientation with the dialog's
// cut-out options, written into the dialog; on success the directions text
// of that orientation. Each step that fails ends the refit with nothing.
std::optional<std::string> refit_stock(const Ptr<CommandInputs>& inputs,
                                       const Ptr<adsk::fusion::BRepBody>& part) {
  Ptr<adsk::fusion::BRepFace> spindle_face, opening_face;
  if (!shell::get_spindle_face(inputs, spindle_face) || !shell::get_opening_face(inputs, opening_face))
    return std::nullopt;
  util::GripnestsOrientation orientation(spindle_face, opening_face);
  if (!orientation.valid) return std::nullopt;
  util::GripnestsParams params;
  if (!shell::read_cut_out_options(inputs, params)) return std::nullopt;
  util::JawsParams jaws;
  if (!util::compute_jaws_params(part, orientation, params, jaws)) return std::nullopt;
  if (!shell::write_jaws_params(inputs, jaws)) return std::nullopt;
  return directions_text(orientation);
}

// The same for the part picked in the dialog, when there is one.
std::optional<std::string> refit_stock(const Ptr<CommandInputs>& inputs) {
  Ptr<ObjectCollection> bodies = ObjectCollection::create();
  if (!bodies || !shell::collect_selected_bodies(inputs, shell::dialog_ids::selected_body, bodies) ||
      bodies->count() == 0)
    return std::nullopt;
  Ptr<adsk::fusion::BRepBody> part = bodies->item(0);
  if (!part) return std::nullopt;
  return refit_stock(inputs, part);
}

// The part selector: one body is the part, and the stock is refitted to it.
void part_selection_changed(const Ptr<CommandInputs>& inputs, const Ptr<TextBoxCommandInput>& status,
                            size_t picks) {
  if (picks == 0) {
    shell::set_status_text(status, "Select part body");
    return;
  }
  if (picks > 1) {
    log_error(multiple_bodies_error);
    shell::set_status_text(status, multiple_bodies_error);
    return;
  }
  Ptr<ObjectCollection> bodies = ObjectCollection::create();
  if (!bodies || !shell::collect_selected_bodies(inputs, shell::dialog_ids::selected_body, bodies)) return;
  if (bodies->count() == 0) {
    log_error(no_body_selected_error);
    shell::set_status_text(status, no_body_selected_error);
    return;
  }
  Ptr<adsk::fusion::BRepBody> part = bodies->item(0);
  if (!part) return;
  log_info("Selected body: " + std::to_string(bodies->count()));
  shell::set_status_text(status, part_selected_text);
  refit_stock(inputs, part);
}

// The jaw selector: picked jaws switch the stock inputs off; with none the
// stock is generated again, so it is refitted.
void jaw_selection_changed(const Ptr<CommandInputs>& inputs, const Ptr<TextBoxCommandInput>& status,
                           size_t picks) {
  if (picks == 2) {
    Ptr<ObjectCollection> jaws = ObjectCollection::create();
    if (!jaws || !shell::collect_selected_bodies(inputs, shell::dialog_ids::selected_jaws, jaws) ||
        jaws->count() != 2)
      return;
    Ptr<ObjectCollection> bodies = ObjectCollection::create();
    if (!bodies || !shell::collect_selected_bodies(inputs, shell::dialog_ids::selected_body, bodies)) return;
    shell::set_inputs_enabled(inputs, stock_input_ids, false);
    shell::set_status_text(status, "Jaws stocks selected");
  } else if (picks == 1) {
    shell::set_status_text(status, "Select one additional jaw stock");
    shell::set_inputs_enabled(inputs, stock_input_ids, false);
  } else if (picks == 0) {
    shell::set_status_text(status, no_jaws_selected_text);
    shell::set_inputs_enabled(inputs, stock_input_ids, true);
    refit_stock(inputs);
  }
}

// Keeps the dialog coherent with the change: status, enabled stock inputs,
// the Z-level selector's visibility, and the stock fitted to the part. A
// dialog without its status box or selectors is left alone.
void cmd_input_changed_event_handler::notify(const Ptr<InputChangedEventArgs>& eventArgs) {
  namespace ids = shell::dialog_ids;
  if (!eventArgs) return;
  Ptr<CommandInput> changed = eventArgs->input();
  if (!changed) return;
  Ptr<Command> command = changed->parentCommand();
  if (!command) return;
  Ptr<CommandInputs> inputs = command->commandInputs();
  if (!inputs) return;
  Ptr<TextBoxCommandInput> status = inputs->itemById(ids::status_bar);
  if (!status) return;
  const std::string id = changed->id();
  log_info(cmd_name + " Input Changed Event fired for input " + id);

  Ptr<SelectionCommandInput> part_selector = inputs->itemById(ids::selected_body);
  if (!part_selector) return;
  Ptr<SelectionCommandInput> jaw_selector = inputs->itemById(ids::selected_jaws);
  if (!jaw_selector) return;
  Ptr<SelectionCommandInput> spindle_selector = inputs->itemById(ids::spindle_direction);
  if (!spindle_selector) return;
  Ptr<SelectionCommandInput> opening_selector = inputs->itemById(ids::jaws_opening_direction);
  if (!opening_selector) return;
  Ptr<BoolValueCommandInput> multilevel = inputs->itemById(ids::multilevel_enabled);
  if (!multilevel) return;

  if (id == ids::selected_body) {
    part_selection_changed(inputs, status, part_selector->selectionCount());
  } else if (id == ids::selected_jaws) {
    jaw_selection_changed(inputs, status, jaw_selector->selectionCount());
  } else if (id == ids::spindle_direction || id == ids::jaws_opening_direction) {
    if (std::optional<std::string> directions = refit_stock(inputs))
      shell::set_status_text(status, *directions);
  } else if (id == ids::multilevel_enabled) {
    // The picked levels stay when the selector is hidden.
    Ptr<SelectionCommandInput> z_levels = inputs->itemById(ids::multilevel_enabled_z_levels);
    if (z_levels) z_levels->isVisible(multilevel->value());
  }
}

// --- Validation, execution and destruction ----------------------------------

// OK only for two picked faces that make a valid orientation.
void cmd_validate_event_handler::notify(const Ptr<ValidateInputsEventArgs>& eventArgs) {
  eventArgs->areInputsValid(false);
  Ptr<CommandInputs> inputs = eventArgs->inputs();
  if (!inputs) return;
  Ptr<adsk::fusion::BRepFace> spindle_face, opening_face;
  if (!shell::get_spindle_face(inputs, spindle_face) || !shell::get_opening_face(inputs, opening_face))
    return;
  util::GripnestsOrientation orientation(spindle_face, opening_face);
  if (!orientation.valid) return;
  eventArgs->areInputsValid(true);
  log_info(cmd_name + " Validation fired");
}

// The job: the dialog read, the jaw stock created from the dialog's values
// unless jaws were picked, and the pocket built and cut. The build's own
// outcome reaches the user only through the design and the log.
void cmd_execute_event_handler::notify(const Ptr<CommandEventArgs>& eventArgs) {
  namespace ids = shell::dialog_ids;
  Ptr<CommandInputs> inputs = eventArgs->command()->commandInputs();
  if (!inputs) return;
  Ptr<TextBoxCommandInput> status = inputs->itemById(ids::status_bar);
  if (!status) return;

  Ptr<ObjectCollection> part_bodies = ObjectCollection::create();
  if (!part_bodies || !shell::collect_selected_bodies(inputs, ids::selected_body, part_bodies)) return;
  if (part_bodies->count() == 0) {
    shell::set_status_text(status, "Error: No BrepBody selected");
    log_error(no_body_selected_error);
    return;
  }
  Ptr<adsk::fusion::BRepBody> part = part_bodies->item(0);
  if (!part) return;

  Ptr<ObjectCollection> jaws = ObjectCollection::create();
  if (!jaws) return;
  // The jaws collected before a failing pick still count.
  shell::collect_selected_bodies(inputs, ids::selected_jaws, jaws);

  Ptr<adsk::fusion::BRepFace> spindle_face, opening_face;
  if (!shell::get_spindle_face(inputs, spindle_face) || !shell::get_opening_face(inputs, opening_face))
    return;
  util::GripnestsOrientation orientation(spindle_face, opening_face);
  if (!orientation.valid) return;
  util::GripnestsParams params;
  if (!shell::read_cut_out_options(inputs, params)) return;

  if (jaws->count() > 0) {
    util::Gripnest::create(part, jaws, orientation, params);
    return;
  }
  util::JawsParams jaws_params;
  if (!shell::read_jaws_params(inputs, jaws_params)) {
    const std::string error = "Error: Unable to compute jaws parameters from part";
    shell::set_status_text(status, error);
    log_error(error);
    return;
  }
  util::GripnestsOrientation stock_orientation(spindle_face, opening_face);
  Ptr<ObjectCollection> stock = ObjectCollection::create();
  if (!stock) return;
  if (util::create_jaw_stock_bodies(part, stock_orientation, jaws_params, stock))
    util::Gripnest::create(part, stock, stock_orientation, params);
}

void cmd_destroy_event_handler::notify(const Ptr<CommandEventArgs>&) {
  log_info(cmd_name + " Command Destroy Event");
}

}  // namespace

extern "C" GRIPNESTS_EXPORT bool run(const char*) { return load_addin(); }

extern "C" GRIPNESTS_EXPORT bool stop(const char*) { return unload_addin(); }
