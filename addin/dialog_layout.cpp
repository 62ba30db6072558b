// Building the command dialog.
#include "addin/dialog_layout.h"

#include <adsk/core/BoolValueCommandInput.h>
#include <adsk/core/GroupCommandInput.h>
#include <adsk/core/SelectionCommandInput.h>
#include <adsk/core/TextBoxCommandInput.h>
#include <adsk/core/ValueCommandInput.h>
#include <adsk/core/ValueInput.h>

#include "addin/dialog_ids.h"
#include "addin/dialog_writers.h"
#include "addin/status_text.h"

using adsk::core::BoolValueCommandInput;
using adsk::core::CommandInputs;
using adsk::core::GroupCommandInput;
using adsk::core::Ptr;
using adsk::core::SelectionCommandInput;
using adsk::core::TextBoxCommandInput;
using adsk::core::ValueCommandInput;
using adsk::core::ValueInput;

namespace shell {

namespace {

// The unit shown in the value inputs and assumed for a bare number typed there. The inputs'
// value() is in cm regardless, so a stored 1.5 shows as 15 mm.
constexpr const char* kLengthUnit = "mm";
constexpr int kAboutRows = 6;
constexpr int kStatusRows = 5;
// Wide enough for the tooltips' lines and the about box; any height.
constexpr int kDialogMinimumWidth = 400;
constexpr int kDialogMinimumHeight = 0;

// A selection with its filters, in order, and its limits.
Ptr<SelectionCommandInput> add_selection(const Ptr<CommandInputs>& inputs, const char* id, const char* name,
                                         const char* prompt, std::initializer_list<const char*> filters,
                                         int minimum, int maximum) {
  Ptr<SelectionCommandInput> input = inputs->addSelectionInput(id, name, prompt);
  if (!input) return nullptr;
  // Filters add up: an entity that passes one of them can be picked.
  for (const char* filter : filters) input->addSelectionFilter(filter);
  // A maximum of 0 means no upper limit and a minimum of 0 makes the pick optional: 1, 1 asks for
  // exactly one entity, 0, 2 allows up to two, and 0, 0 allows any number.
  input->setSelectionLimits(minimum, maximum);
  return input;
}

// A group's children, once the group is set up; empty when the host gives
// no group or no children.
template <class SetUp>
Ptr<CommandInputs> add_group(const Ptr<CommandInputs>& inputs, const char* id, const char* name,
                             SetUp set_up) {
  Ptr<GroupCommandInput> group = inputs->addGroupCommandInput(id, name);
  if (!group) return nullptr;
  set_up(group);
  // Inputs must be added through this collection to appear inside the group; those added to the
  // outer one land beside it.
  return group->children();
}

// Each part of the dialog answers whether the building goes on.

bool add_head(const Ptr<CommandInputs>& inputs, const std::string& about) {
  inputs->addTextBoxCommandInput(dialog_ids::about, "", about, kAboutRows, true);
  Ptr<TextBoxCommandInput> status =
      inputs->addTextBoxCommandInput(dialog_ids::status_bar, "", "", kStatusRows, true);
  if (!status) return false;
  // Full width drops the label column, so the status lines get the whole width of the dialog.
  status->isFullWidth(true);
  // The same text that the input-changed handler puts back when the part selection is cleared.
  set_status_text(status, "Select part body");

  // A named list, because its array lives as long as the name does and both calls below read it.
  const std::initializer_list<const char*> bodies = {"SolidBodies", "Bodies"};
  // The && stops at the first empty handle, so a refused part selector means the jaw selector is
  // not added either.
  return add_selection(inputs, dialog_ids::selected_body, "Part", "Select Part", bodies, 1, 1) &&
         add_selection(inputs, dialog_ids::selected_jaws, "Jaws", "Select Jaw", bodies, 0, 2);
}

bool add_orientation_group(const Ptr<CommandInputs>& inputs) {
  Ptr<CommandInputs> orientation =
      add_group(inputs, dialog_ids::group_input_jaw_orientation, "Jaw Orientation", [](const auto& group) {
        // This group starts open because both picks in it are required; the two stock groups start
        // folded, and a refit fills in their values.
        group->isExpanded(true);
        group->isVisible(true);
      });
  if (!orientation) return false;
  Ptr<SelectionCommandInput> spindle =
      add_selection(orientation, dialog_ids::spindle_direction, "Spindle Direction",
                    "Select Spindle Approach Direction", {"PlanarFaces"}, 1, 1);
  if (!spindle) return false;
  spindle->tooltip("Spindle approach direction");
  Ptr<SelectionCommandInput> opening =
      add_selection(orientation, dialog_ids::jaws_opening_direction, "Opening Direction",
                    "Select Jaws Opening Direction", {"PlanarFaces"}, 1, 1);
  if (!opening) return false;
  opening->tooltip("Jaws opening direction");
  return true;
}

// The jaw geometry and position groups; zero becomes the initial value that
// every value input of the dialog shares.
bool add_stock_groups(const Ptr<CommandInputs>& inputs, Ptr<ValueInput>& zero) {
  // zero is assigned only once the geometry group exists. On a false it may still be empty, so the
  // caller must not go on to use it.
  Ptr<CommandInputs> geometry =
      add_group(inputs, dialog_ids::group_input_jaw_geometry, "Jaw Geometry", [](const auto& group) {
        group->isExpanded(false);
        group->tooltip("Size and alignment of the gripnests stock\nrelative to the selected body");
      });
  if (!geometry) return false;
  // The string carries its own unit, so this does not depend on kLengthUnit. The seven stock
  // inputs here and the three cut-out lengths all start from it.
  zero = ValueInput::createByString("0.0 mm");
  if (!zero) return false;
  // A refused stock input throws here, through its empty handle.
  geometry->addValueInput(dialog_ids::jg_length, "Length", kLengthUnit, zero)
      ->tooltip("Size of jaw stock\nalong X axis");
  geometry->addValueInput(dialog_ids::jg_width, "Width", kLengthUnit, zero)
      ->tooltip("Size of jaw stock\nalong Y axis");
  geometry->addValueInput(dialog_ids::jg_height, "Height", kLengthUnit, zero)
      ->tooltip("Size of jaw stock\nalong Z axis");
  geometry->addValueInput(dialog_ids::jg_gap, "Gap", kLengthUnit, zero)
      ->tooltip("Distance between\ntwo jaw stocks");

  Ptr<CommandInputs> position = add_group(inputs, dialog_ids::group_geometry_jaw_position, "Jaw Position",
                                          [](const auto& group) { group->isExpanded(false); });
  if (!position) return false;
  position->addValueInput(dialog_ids::jp_x, "X", kLengthUnit, zero)
      ->tooltip(
          "In XY plane along X axis:\nDisplacement of center of Jaw stock\nfrom center of selected body");
  position->addValueInput(dialog_ids::jp_y, "Y", kLengthUnit, zero)
      ->tooltip(
          "In XY plane along Y axis:\nDisplacement of center of Jaw stock\nfrom center of selected body");
  // Unlike X and Y, which are offsets between centers, this is a depth measured up from the bottom
  // of the body.
  position->addValueInput(dialog_ids::jp_z, "Z", kLengthUnit, zero)
      ->tooltip(
          "Amount of height of the body plunged into the gripnests.\n"
          "Calculated from the bottom of the selected body");
  return true;
}

// Needs a zero that add_stock_groups has already filled.
bool add_cut_out_group(const Ptr<CommandInputs>& inputs, const Ptr<ValueInput>& zero) {
  Ptr<CommandInputs> cut_out = add_group(inputs, dialog_ids::group_geometry_cut_out, "Cut-out geometry",
                                         [](const auto& group) { group->isExpanded(true); });
  if (!cut_out) return false;
  // A refused drill size or clearance is passed over; the other inputs
  // throw through their empty handles.
  cut_out->addValueInput(dialog_ids::corner_relief_drill_size, "Corner Relief Drill Size", kLengthUnit, zero);
  cut_out->addValueInput(dialog_ids::all_around_clearance, "All-around Clearance", kLengthUnit, zero);
  // Hidden, yet it has to exist: the readers and writers look up the three cut-out lengths
  // together and fail as a whole when one is missing. Its value is still written with the defaults
  // and read back for the job.
  cut_out->addValueInput(dialog_ids::wall_fillet_radius, "Wall Fillet Radius", kLengthUnit, zero)
      ->isVisible(false);
  cut_out
      ->addBoolValueInput(dialog_ids::interlock_prevention_enabled, "Interlock Prevention", true, "", false)
      ->tooltip("Prevent interlock between part and gripnests");
  // The handle is kept because the box's value decides below whether the Z-level selector shows.
  Ptr<BoolValueCommandInput> multilevel =
      cut_out->addBoolValueInput(dialog_ids::multilevel_enabled, "Multilevel", true, "", false);
  multilevel->tooltip("Design multilevel gripnests");

  // With limits 0, 0 the selector demands nothing; a minimum of 1 would ask for a vertex even
  // while the multilevel box is off.
  Ptr<SelectionCommandInput> z_levels = add_selection(cut_out, dialog_ids::multilevel_enabled_z_levels,
                                                      "Z levels", "Select Z level", {"Vertices"}, 0, 0);
  if (!z_levels) return false;
  // The box was created unticked, so the selector starts hidden. The input-changed handler repeats
  // this pairing whenever the box is toggled.
  z_levels->isVisible(multilevel->value());
  z_levels->tooltip(
      "Select vertices defining the Z levels for multilevel geometry.\n\n"
      "The bottom and top of the part are automatically considered and should not be selected.");
  return true;
}

}  // namespace

void build_dialog(const Ptr<adsk::core::Command>& command, const Ptr<CommandInputs>& inputs,
                  const std::string& about) {
  Ptr<ValueInput> zero;
  // The parts run left to right, which is also their order on screen, and the first false skips
  // the rest. That order guarantees that zero is filled before add_cut_out_group takes it.
  if (!add_head(inputs, about) || !add_orientation_group(inputs) || !add_stock_groups(inputs, zero) ||
      !add_cut_out_group(inputs, zero))
    return;

  command->setDialogMinimumSize(kDialogMinimumWidth, kDialogMinimumHeight);

  // The defaults come last because the writers find every input by id. If the cut-out record
  // cannot be written, the jaw record is not tried: after a refused drill size, for example, all
  // the lengths stay at 0.0 mm.
  if (write_cut_out_options(inputs, util::GripnestsParams())) write_jaws_params(inputs, util::JawsParams());
}

}  // namespace shell
