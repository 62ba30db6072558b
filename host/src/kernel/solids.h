// Solids from sketch regions, and the booleans that combine them: what the
// host's extrude and combine features do to geometry.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Dir.hxx>
#include <optional>
#include <vector>

namespace kernel {

// Extrusion of planar faces along `normal`: by `sideOne` (a negative value
// sweeps against the normal) and, when `sideTwo` is not 0, also by `sideTwo`
// against the normal (a negative value sweeps with it), the extent being the
// span of both sides. Faces that touch or overlap are united in their plane
// first: one prism per connected region. Empty when there is nothing to sweep
// (no faces, zero extent) or the sweep fails.
std::vector<TopoDS_Solid> extrudeRegions(const std::vector<TopoDS_Face>& faces, const gp_Dir& normal,
                                         double sideOne, double sideTwo);

// The common part of `body` and the union of `tools`, one solid per connected
// piece; empty when they share no volume or the boolean fails. Checked like
// cutSolids.
std::vector<TopoDS_Solid> intersectSolids(const TopoDS_Shape& body, const std::vector<TopoDS_Solid>& tools);

// `target` minus the union of `tools`, as a compound of the remaining solids,
// which may be none; `target` itself when there are no tools or none comes
// near it. The tools stay as they are. Empty optional when the cut fails:
// each step is checked (what is left and what the target shares with the
// tool make up its volume, both valid), other ways are tried on a mismatch,
// and a result that passes no check is no answer.
std::optional<TopoDS_Shape> cutSolids(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& tools);

}  // namespace kernel
