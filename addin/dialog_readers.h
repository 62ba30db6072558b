// Reading the dialog: the picked bodies and faces and the two job records,
// each looked up again by input id in the command's inputs (inputs inside
// groups included), and switching inputs on and off.
//
// A reader answers true when the dialog had the expected shape; nothing
// picked is no failure. False means an input was missing or of another
// kind, or the host gave an empty handle where it owed an object. No reader
// logs or catches anything.
#pragma once

#include <adsk/core/CommandInputs.h>
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/Ptr.h>
#include <adsk/fusion/BRepFace.h>

#include <string>
#include <vector>

#include "util/gripnests_params.h"
#include "util/jaws_params.h"

namespace shell {

// Appends every picked body of the selection input `id` to collection, in
// pick order, after what it holds; other entities are passed over. On a
// false the bodies before the failing pick stay. Throws std::exception when
// there is a body to add and collection is empty.
bool collect_selected_bodies(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs, const std::string& id,
                             const adsk::core::Ptr<adsk::core::ObjectCollection>& collection);

// The face picked in spindle_direction (or jaws_opening_direction). The face
// argument stays as it was when nothing is picked or the pick is no face,
// and on a false.
bool get_spindle_face(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs,
                      adsk::core::Ptr<adsk::fusion::BRepFace>& face);
bool get_opening_face(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs,
                      adsk::core::Ptr<adsk::fusion::BRepFace>& face);

// The cut-out options, lengths in cm, and the vertices picked as Z levels
// (read whatever the multilevel box says). A missing option input leaves
// the record untouched; a failure among the Z levels leaves the options
// read and the vertices before it.
bool read_cut_out_options(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs,
                          util::GripnestsParams& params);

// The seven jaw stock values in cm; the record stays untouched on a false.
bool read_jaws_params(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs, util::JawsParams& params);

// Switches the inputs on or off in list order. Throws std::exception at an
// id that finds no input (or when inputs is empty); those before it keep
// their new state.
void set_inputs_enabled(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs,
                        const std::vector<std::string>& ids, bool enabled);

}  // namespace shell
