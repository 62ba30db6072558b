// Cleaning a planar region's outline so that curve-offset algorithms accept
// it: outlines projected from real parts carry tiny edges, joints that meet
// only within a tolerance, nearly collinear runs of lines and free-form
// curves with kinks, each of which can make an offset fail.
#pragma once

#include <TopoDS_Face.hxx>
#include <optional>

namespace kernel {

// How the curves of the outline are rebuilt.
enum class OutlineCurves {
  kKeep,         // lines and arcs stay, other curves become B-splines
  kLinesAndArcs  // other curves are replaced by chains of arcs
};

// The face with every loop rebuilt: edges shorter than a tenth of a
// micrometre dropped, neighbouring curves moved to meet exactly at a shared
// vertex, and lines meeting at nearly 180 degrees merged. With kLinesAndArcs
// every curve but a line or circle is replaced by arcs through points of it,
// within a micrometre. Empty optional when a loop cannot be
// rebuilt. The outline moves by no more than its joints' gaps and the arc
// tolerance.
std::optional<TopoDS_Face> healedOutline(const TopoDS_Face& face, OutlineCurves curves);

}  // namespace kernel
