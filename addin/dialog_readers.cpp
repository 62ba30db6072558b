// The dialog's readers.
#include "addin/dialog_readers.h"

#include <adsk/core/BoolValueCommandInput.h>
#include <adsk/core/CommandInput.h>
#include <adsk/core/SelectionCommandInput.h>
#include <adsk/core/ValueCommandInput.h>
#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/BRepVertex.h>

#include <cstring>

#include "addin/dialog_ids.h"
#include "addin/dialog_lookup.h"

using adsk::core::Base;
using adsk::core::BoolValueCommandInput;
using adsk::core::CommandInputs;
using adsk::core::Ptr;
using adsk::core::Selection;
using adsk::core::SelectionCommandInput;
using adsk::core::ValueCommandInput;

namespace shell {

namespace {

// An entity counts as a T by its object type; the cast that follows can
// still come out empty, which the callers treat as a failure.
template <class T>
bool is_a(const Ptr<Base>& entity) {
  // Compares the text of the type names, since equal names need not share an address. Only the
  // exact type matches, and entity must not be empty.
  return std::strcmp(entity->objectType(), T::classType()) == 0;
}

// The first pick of a face selector.
bool get_face(const Ptr<CommandInputs>& inputs, const char* id, Ptr<adsk::fusion::BRepFace>& face) {
  if (!inputs) return false;
  // Assigning to a handle of another type is a checked cast: it comes out empty for a missing id
  // and for an input of another kind alike.
  Ptr<SelectionCommandInput> input = inputs->itemById(id);
  if (!input) return false;
  Ptr<Selection> selection = input->selection(0);
  // No pick is a success with face unchanged. The handlers then build an orientation from what
  // they hold and go by its valid flag.
  if (!selection) return true;
  Ptr<Base> entity = selection->entity();
  if (!entity) return false;
  if (!is_a<adsk::fusion::BRepFace>(entity)) return true;
  // Cast into a local first, so that a failed cast cannot clear the caller's face.
  Ptr<adsk::fusion::BRepFace> picked = entity;
  if (!picked) return false;
  face = picked;
  return true;
}

}  // namespace

bool collect_selected_bodies(const Ptr<CommandInputs>& inputs, const std::string& id,
                             const Ptr<adsk::core::ObjectCollection>& collection) {
  if (!inputs) return false;
  Ptr<SelectionCommandInput> input = inputs->itemById(id);
  if (!input) return false;
  for (size_t i = 0; i < input->selectionCount(); ++i) {
    Ptr<Selection> selection = input->selection(i);
    if (!selection) return false;
    Ptr<Base> entity = selection->entity();
    if (!entity) return false;
    // Skipped picks make the collection smaller than selectionCount(), so callers have to check
    // its count() even after a true.
    if (!is_a<adsk::fusion::BRepBody>(entity)) continue;
    Ptr<adsk::fusion::BRepBody> body = entity;
    if (!body) return false;
    collection->add(body);
  }
  return true;
}

bool get_spindle_face(const Ptr<CommandInputs>& inputs, Ptr<adsk::fusion::BRepFace>& face) {
  return get_face(inputs, dialog_ids::spindle_direction, face);
}

bool get_opening_face(const Ptr<CommandInputs>& inputs, Ptr<adsk::fusion::BRepFace>& face) {
  return get_face(inputs, dialog_ids::jaws_opening_direction, face);
}

bool read_cut_out_options(const Ptr<CommandInputs>& inputs, util::GripnestsParams& params) {
  if (!inputs) return false;
  std::array<Ptr<BoolValueCommandInput>, dialog_ids::cut_out_check_boxes.size()> boxes;
  std::array<Ptr<ValueCommandInput>, dialog_ids::cut_out_lengths.size()> lengths;
  // All five inputs are found before the first field is assigned, so the options are never half
  // read.
  if (!find_inputs(inputs, dialog_ids::cut_out_check_boxes, boxes) ||
      !find_inputs(inputs, dialog_ids::cut_out_lengths, lengths))
    return false;

  // The indexes follow the id arrays, not the screen: boxes[0] is multilevel although the dialog
  // shows interlock prevention above it. Reordering an array means reordering these lines.
  params.multi_level = boxes[0]->value();
  params.interlock_prevention = boxes[1]->value();
  // Lengths come in cm: 3 mm in the dialog is read as 0.3.
  params.corner_relief_drill_size = lengths[0]->value();
  params.all_around_clearance = lengths[1]->value();
  params.wall_fillet_radius = lengths[2]->value();
  // Emptied first, so a record that is read into twice does not keep the earlier vertices.
  params.z_level_vertices.clear();

  // This lookup comes after the options are stored, so a false from here on leaves them already
  // overwritten.
  Ptr<SelectionCommandInput> z_levels = inputs->itemById(dialog_ids::multilevel_enabled_z_levels);
  if (!z_levels) return false;
  for (size_t i = 0; i < z_levels->selectionCount(); ++i) {
    // A pick the host cannot hand over is a failure, as for the bodies: a
    // Z level silently left out would change the build.
    Ptr<Selection> selection = z_levels->selection(i);
    if (!selection) return false;
    Ptr<Base> entity = selection->entity();
    if (!entity) return false;
    if (!is_a<adsk::fusion::BRepVertex>(entity)) continue;
    Ptr<adsk::fusion::BRepVertex> vertex = entity;
    if (!vertex) return false;
    params.z_level_vertices.push_back(vertex);
  }
  return true;
}

bool read_jaws_params(const Ptr<CommandInputs>& inputs, util::JawsParams& params) {
  if (!inputs) return false;
  std::array<Ptr<ValueCommandInput>, dialog_ids::jaw_stock.size()> values;
  if (!find_inputs(inputs, dialog_ids::jaw_stock, values)) return false;
  // Paired by position with dialog_ids::jaw_stock: index 3 reads jg_gap into gap, index 4 reads
  // jp_x into x. The loop runs over the ids, so this table needs an entry for each of them, in the
  // same order.
  double* const fields[] = {&params.length, &params.width, &params.height, &params.gap,
                            &params.x,      &params.y,     &params.z};
  for (size_t i = 0; i < values.size(); ++i) *fields[i] = values[i]->value();
  return true;
}

void set_inputs_enabled(const Ptr<CommandInputs>& inputs, const std::vector<std::string>& ids, bool enabled) {
  // The ids are looked up from the command's top collection, which also finds inputs inside
  // groups. Switching one off leaves its value in place.
  for (const std::string& id : ids) inputs->itemById(id)->isEnabled(enabled);
}

}  // namespace shell
