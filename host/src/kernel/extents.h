// Exact extents of a shape along given directions.
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <optional>

namespace kernel {

struct Extents {
  gp_Pnt center;  // model space
  gp_Dir lengthDirection;
  gp_Dir widthDirection;
  gp_Dir heightDirection;  // lengthDirection x widthDirection
  double length = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// The tightest box of the shape along lengthDirection and widthDirection
// (made perpendicular to the length direction). Empty for an empty shape or
// parallel directions.
std::optional<Extents> extentsAlong(const TopoDS_Shape& shape, const gp_Dir& lengthDirection,
                                    const gp_Dir& widthDirection);

}  // namespace kernel
