// Test support: putting OCCT shapes into the running design and taking them
// out again, and shaping the document.
#pragma once

#include <adsk/core/Base.h>
#include <adsk/fusion/BRepBody.h>

#include <TopoDS_Shape.hxx>
#include <cstddef>
#include <string>

namespace adsk {
namespace testing {

// Adds the shape (in cm) to the running design's root component as a body.
core::Ptr<fusion::BRepBody> addBody(const TopoDS_Shape& shape, const std::string& name = "");
// The shape of a body of the design (a null shape for an empty handle).
TopoDS_Shape shapeOf(const core::Ptr<fusion::BRepBody>& body);
// Puts a product of another type into the active document at this position,
// before the design when position is 0.
void insertProduct(size_t position, const std::string& productType);
// Takes the product at this position out of the active document (the design
// is at 0 in a fresh document); false past the end.
bool removeProduct(size_t position);

}  // namespace testing
}  // namespace adsk
