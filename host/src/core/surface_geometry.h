// Host surface geometry of faces, and the face evaluator.
#pragma once

#include <adsk/core/Evaluators.h>
#include <adsk/core/Surface.h>

#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>

namespace adsk {
namespace detail {

// The surface a face lies on: a core::Plane when it is planar.
core::Ptr<core::Surface> makeSurface(const TopoDS_Face& face);
// A core::Plane for a frame.
core::Ptr<core::Plane> makePlane(const gp_Ax3& frame);
// Normals of the face, outward (the face's orientation honoured).
core::Ptr<core::SurfaceEvaluator> makeFaceEvaluator(const TopoDS_Face& face);

}  // namespace detail
}  // namespace adsk
