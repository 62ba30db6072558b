// The writers of the job records into the dialog.
#include "addin/dialog_writers.h"

#include <adsk/core/BoolValueCommandInput.h>
#include <adsk/core/ValueCommandInput.h>

#include "addin/dialog_ids.h"
#include "addin/dialog_lookup.h"

using adsk::core::BoolValueCommandInput;
using adsk::core::Ptr;
using adsk::core::ValueCommandInput;

namespace shell {

bool write_cut_out_options(Ptr<adsk::core::CommandInputs> inputs, const util::GripnestsParams& params) {
  if (!inputs) return false;
  std::array<Ptr<BoolValueCommandInput>, dialog_ids::cut_out_check_boxes.size()> boxes;
  std::array<Ptr<ValueCommandInput>, dialog_ids::cut_out_lengths.size()> lengths;
  // Both lookups come before the first write: a missing fillet input, for instance, leaves the
  // check boxes as they were.
  if (!find_inputs(inputs, dialog_ids::cut_out_check_boxes, boxes) ||
      !find_inputs(inputs, dialog_ids::cut_out_lengths, lengths))
    return false;
  // The indexes mirror those in read_cut_out_options, so a record written here reads back into the
  // same fields. Change both together with the id arrays.
  boxes[0]->value(params.multi_level);
  boxes[1]->value(params.interlock_prevention);
  lengths[0]->value(params.corner_relief_drill_size);
  lengths[1]->value(params.all_around_clearance);
  lengths[2]->value(params.wall_fillet_radius);
  return true;
}

bool write_jaws_params(Ptr<adsk::core::CommandInputs> inputs, const util::JawsParams& params) {
  if (!inputs) return false;
  std::array<Ptr<ValueCommandInput>, dialog_ids::jaw_stock.size()> values;
  if (!find_inputs(inputs, dialog_ids::jaw_stock, values)) return false;
  // In the order of dialog_ids::jaw_stock and of the table in read_jaws_params: index 2 puts
  // height into jg_height, index 6 puts z into jp_z. A new id needs its value here at the same
  // position.
  const double fields[] = {params.length, params.width, params.height, params.gap,
                           params.x,      params.y,     params.z};
  for (size_t i = 0; i < values.size(); ++i) values[i]->value(fields[i]);
  return true;
}

}  // namespace shell
