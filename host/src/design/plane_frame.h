// The coordinate frames of planes, construction planes and sketches.
//
// A frame made on a planar face has the face's outward normal as its z axis,
// the model origin's foot on the plane as its origin, and as x axis the model
// axis most nearly in the plane, projected into it. Frames are thus a
// function of the plane alone, and parallel planes made this way share their
// in-plane axes, which the add-in relies on.
#pragma once

#include <adsk/core/Base.h>

#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <optional>

namespace adsk {
namespace detail {

// The frame of a plane with this position and normal.
gp_Ax3 frameOfPlane(const gp_Pnt& pointOnPlane, const gp_Dir& normal);

// The frame of a planar face, z along its outward normal; empty when the face
// is not planar.
std::optional<gp_Ax3> frameOfPlanarFace(const TopoDS_Face& face);

// The frame of a planar entity: a valid planar BRepFace or ConstructionPlane.
std::optional<gp_Ax3> frameOfPlanarEntity(const core::Ptr<core::Base>& entity);

}  // namespace detail
}  // namespace adsk
