// Writing the job records into the dialog: each field into the input of the
// same meaning (lengths in cm; the dialog shows mm).
//
// Both writers find every input before they change any: false, with the
// dialog untouched, when inputs is empty or an input is missing or of
// another kind.
#pragma once

#include <adsk/core/CommandInputs.h>
#include <adsk/core/Ptr.h>

#include "util/gripnests_params.h"
#include "util/jaws_params.h"

namespace shell {

// multi_level, interlock_prevention, corner_relief_drill_size,
// all_around_clearance and wall_fillet_radius; the Z-level picks are the
// user's and are not written.
bool write_cut_out_options(adsk::core::Ptr<adsk::core::CommandInputs> inputs,
                           const util::GripnestsParams& params);

// The seven jaw stock values, jg_length to jp_z.
bool write_jaws_params(adsk::core::Ptr<adsk::core::CommandInputs> inputs, const util::JawsParams& params);

}  // namespace shell
