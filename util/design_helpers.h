// The engine's access to the user's open design, and the thin layer through
// which it places planes, extrudes profiles, copies bodies and cuts bodies
// from each other there. Nothing here keeps state or logs: every call asks
// the host afresh, and a failure comes back as false or an empty handle, or,
// where a host handle that must exist is empty, as the std::exception of its
// dereference.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

namespace util {

// The identity, made once when the library loads; the transform of sketch
// copies that keep their coordinates.
extern const adsk::core::Ptr<adsk::core::Matrix3D> identity_matrix;

// The design.
//
// The active document's design product; empty when the document has none.
// Throws std::exception when there is no application, document or products,
// or when a product is empty.
adsk::core::Ptr<adsk::fusion::Design> find_design();
// The design's root component; empty when there is no design.
adsk::core::Ptr<adsk::fusion::Component> root_component();

// Planes and bodies in the root component.
//
// A new construction plane at `offset` (cm) along the plane's normal; empty
// when the host adds none. Throws when there is no root component, no plane
// collection or no plane input.
adsk::core::Ptr<adsk::fusion::ConstructionPlane> create_offset_plane(
    adsk::core::Ptr<adsk::fusion::ConstructionPlane> plane, double offset);
// A copy of the body in the root component; empty when the host makes none.
// Throws for an empty body.
adsk::core::Ptr<adsk::fusion::BRepBody> copy_body_to_root(adsk::core::Ptr<adsk::fusion::BRepBody> body);

// Features in the root component. Each throws when there is no root
// component or no feature collection.
//
// Cuts the tools (an ObjectCollection of bodies) from the target with a
// combine feature; with keepToolBodies false the tools leave the design.
// False when the input, a setting or the feature is refused.
bool combine_cut(adsk::core::Ptr<adsk::fusion::BRepBody> target,
                 adsk::core::Ptr<adsk::core::ObjectCollection> toolBodies, bool keepToolBodies);
// New bodies from the profiles (one Profile or a collection of them) swept
// `distance` (cm) along their sketch's normal. True when the feature was made
// and `out` received its bodies; `out` is untouched until the feature exists.
// False when there are no extrude features, or the input, extent, feature or
// bodies are refused.
bool extrude_new_body(adsk::core::Ptr<adsk::fusion::BRepBodies>& out,
                      adsk::core::Ptr<adsk::core::Base> profiles, double distance);
// The same with the input's distance extent (one side, not symmetric): a
// negative distance sweeps against the sketch's normal.
bool extrude_new_body_by_distance(adsk::core::Ptr<adsk::fusion::BRepBodies>& out,
                                  adsk::core::Ptr<adsk::core::Base> profiles, double distance);
// The same, swept `sideOne` along the normal and `sideTwo` against it.
bool extrude_new_body_two_sides(adsk::core::Ptr<adsk::fusion::BRepBodies>& out,
                                adsk::core::Ptr<adsk::core::Base> profiles, double sideOne, double sideTwo);
// What is left of the participant body where the profile swept `distance`
// along its sketch's normal meets it: the intersect feature's bodies. Empty
// when the extent, the participant, the feature or its bodies are refused;
// throws also when there are no extrude features or no input.
adsk::core::Ptr<adsk::fusion::BRepBodies> intersect_extrude_profile(
    adsk::core::Ptr<adsk::fusion::BRepBody> participant, adsk::core::Ptr<adsk::core::Base> profile,
    double distance);

}  // namespace util
