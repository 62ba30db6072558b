// The command dialog: its 23 inputs in their fixed order, the dialog's
// size, and the defaults of the job records written into it.
//
// Top to bottom: the about box, the status box, the part and jaw
// selections, then the groups "Jaw Orientation" (the two direction faces),
// "Jaw Geometry" (length, width, height, gap), "Jaw Position" (X, Y, Z) and
// "Cut-out geometry" (drill size, clearance, fillet radius, interlock and
// multilevel boxes, Z-level picks).
#pragma once

#include <adsk/core/Command.h>
#include <adsk/core/CommandInputs.h>
#include <adsk/core/Ptr.h>

#include <string>

namespace shell {

// Builds the dialog into inputs, the command's own inputs collection.
// When the host refuses the status box, a selection, a group or its
// children, or the shared initial value, the building ends there with the
// inputs made so far (no size, no defaults); a refused about box, drill size
// or clearance is passed over; a refused stock value, fillet radius or check
// box throws std::exception.
void build_dialog(const adsk::core::Ptr<adsk::core::Command>& command,
                  const adsk::core::Ptr<adsk::core::CommandInputs>& inputs, const std::string& about);

}  // namespace shell
