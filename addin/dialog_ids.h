// The ids of the command dialog's inputs: the handlers, readers and writers
// find every input again by these.
#pragma once

#include <array>

namespace shell::dialog_ids {

constexpr const char* about = "about";
constexpr const char* status_bar = "status_bar";
constexpr const char* selected_body = "selected_body";
constexpr const char* selected_jaws = "selected_jaws";
constexpr const char* group_input_jaw_orientation = "group_input_jaw_orientation";
constexpr const char* spindle_direction = "spindle_direction";
constexpr const char* jaws_opening_direction = "jaws_opening_direction";
constexpr const char* group_input_jaw_geometry = "group_input_jaw_geometry";
constexpr const char* jg_length = "jg_length";
constexpr const char* jg_width = "jg_width";
constexpr const char* jg_height = "jg_height";
constexpr const char* jg_gap = "jg_gap";
constexpr const char* group_geometry_jaw_position = "group_geometry_jaw_position";
constexpr const char* jp_x = "jp_x";
constexpr const char* jp_y = "jp_y";
constexpr const char* jp_z = "jp_z";
constexpr const char* group_geometry_cut_out = "group_geometry_cut_out";
constexpr const char* corner_relief_drill_size = "corner_relief_drill_size";
constexpr const char* all_around_clearance = "all_around_clearance";
constexpr const char* wall_fillet_radius = "wall_fillet_radius";
constexpr const char* interlock_prevention_enabled = "interlock_prevention_enabled";
constexpr const char* multilevel_enabled = "multilevel_enabled";
constexpr const char* multilevel_enabled_z_levels = "multilevel_enabled_z_levels";

// The jaw stock inputs, in the order of JawsParams' fields.
constexpr std::array<const char*, 7> jaw_stock = {jg_length, jg_width, jg_height, jg_gap, jp_x, jp_y, jp_z};
// The cut-out options, in the order of GripnestsParams' fields.
constexpr std::array<const char*, 2> cut_out_check_boxes = {multilevel_enabled, interlock_prevention_enabled};
constexpr std::array<const char*, 3> cut_out_lengths = {corner_relief_drill_size, all_around_clearance,
                                                        wall_fillet_radius};

}  // namespace shell::dialog_ids
