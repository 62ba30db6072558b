// Measuring a body in the jaw frame: the height range of its flat edges seen
// from a sketch or along a direction, and its oriented boxes. Nothing is written into the design
// and nothing is logged; callers log what they measured.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <vector>

#include "util/gripnests_orientation.h"

namespace util {

// The sketch-space z of each horizontal edge of the body (one whose two ends
// lie at heights closer than 1e-8 cm), in edge order. False, with `heights`
// untouched, when the host gives no edge collection; false when an edge
// can't be had. Throws std::exception for an empty body, vertex or point.
bool get_horizontal_edge_heights(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch,
                                 const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                                 std::vector<double>& heights);

// The lowest and highest sketch-space z of the body's horizontal edges (those
// whose two ends lie at heights closer than 1e-8 cm). False, with zmin and
// zmax untouched, when the host gives no edge collection; false when an edge
// can't be had. A body without horizontal edges gives true with zmin at
// DBL_MAX and zmax at -DBL_MAX.
bool get_z_range_of_horizontal_edges(const adsk::core::Ptr<adsk::fusion::Sketch>& sketch,
                                     adsk::core::Ptr<adsk::fusion::BRepBody> body, double& zmin,
                                     double& zmax);

// The same range with heights measured in model space along `direction`: a
// point's height is the dot product of the direction with its coordinates.
// Throws for an empty direction.
bool get_z_range_along_direction(const adsk::core::Ptr<adsk::core::Vector3D>& direction,
                                 adsk::core::Ptr<adsk::fusion::BRepBody> body, double& zmin, double& zmax);

// The body's box along the opening direction (length) and the third axis
// (width); empty when it can't be had.
adsk::core::Ptr<adsk::core::OrientedBoundingBox3D> get_oriented_bounding_box(
    const GripnestsOrientation& orientation, adsk::core::Ptr<adsk::fusion::BRepBody> body);

// The body's box along the sketch's x axis (length) and y axis (width); its
// centre is in model space. Empty when it can't be had.
adsk::core::Ptr<adsk::core::OrientedBoundingBox3D> get_sketch_aligned_bounding_box(
    const adsk::core::Ptr<adsk::fusion::Sketch>& sketch, adsk::core::Ptr<adsk::fusion::BRepBody> body);

}  // namespace util
