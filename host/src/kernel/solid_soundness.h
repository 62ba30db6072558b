// Whether a solid read from a file is fit to enter a design.
//
// A damaged file can yield solids that OCCT builds without complaint but no
// later operation can trust: coordinates or tolerances of infinity or NaN,
// faces that fail BRepCheck, an inside-out or empty volume. Each solid is
// checked before it is handed on; one that fails BRepCheck gets OCCT's own
// ShapeFix first and is kept when that makes it valid.
#pragma once

#include <TopoDS_Shape.hxx>
#include <string>

namespace kernel {

struct SolidVerdict {
  // The solid to use (healed when it needed it), null when refused.
  TopoDS_Shape solid;
  // Why it was refused, empty when it is sound.
  std::string refusal;
};

// `solid` in millimetres.
SolidVerdict checkSolid(const TopoDS_Shape& solid);

}  // namespace kernel
