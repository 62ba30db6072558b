// Telling the concrete kind of a general sketch-curve handle by its object
// type, and handing the handle, cast to the first kind that matches, to a
// question. The curve utilities use it for every per-kind question.
#pragma once

#include <adsk/core/Ptr.h>
#include <adsk/fusion/SketchCurve.h>

#include <cstring>

namespace util {
namespace _sketch_curves_utils {

template <class... Kinds>
struct SketchCurveKinds {};

// True when the curve was made as a Kind. Throws std::exception for an empty
// handle.
template <class Kind>
bool isKind(const adsk::core::Ptr<adsk::fusion::SketchCurve>& curve) {
  return std::strcmp(curve->objectType(), Kind::classType()) == 0;
}

// Tests the kinds in their listed order; on the first match sets `result` to
// ask(curve cast to that kind) and returns true. False, with `result`
// untouched, when no kind matches.
template <class Result, class Ask, class... Kinds>
bool askFirstMatchingKind(SketchCurveKinds<Kinds...>, const adsk::core::Ptr<adsk::fusion::SketchCurve>& curve,
                          Ask ask, Result& result) {
  return ((isKind<Kinds>(curve) && (result = ask(adsk::core::Ptr<Kinds>(curve)), true)) || ...);
}

}  // namespace _sketch_curves_utils
}  // namespace util
