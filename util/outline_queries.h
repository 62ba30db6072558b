// The outline questions that relief holes, interlock prevention and valley
// closing all ask: where a sketch point lies in the jaw frame, the closed
// chains of a sketch's curves, and which chain is the outline's outer loop.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <optional>
#include <vector>

#include "util/sketch_curves_utils/curve_chaining.h"

namespace util {

// A copy of the sketch-space point `p` transformed by Minv into the jaw
// frame; p itself is left alone. Throws std::exception for an empty point.
adsk::core::Ptr<adsk::core::Point3D> to_jaw_frame(const adsk::core::Ptr<adsk::core::Point3D>& p,
                                                  const adsk::core::Ptr<adsk::core::Matrix3D>& Minv);

// Every curve of the collection, in collection order, sorted into closed
// chains.
std::vector<_sketch_curves_utils::SketchCurveChain> closed_chains_of(
    const adsk::core::Ptr<adsk::fusion::SketchCurves>& curves);

// The index of the chain that reaches farthest towards jaw-frame +y, each
// curve sampled about every 0.01 cm of its length from its start in walking
// direction; on a tie the earlier chain. None when no curve has a length to
// sample. Throws std::length_error when a curve's length gives no sample
// count (not a number, or too many samples), std::exception when a curve
// gives no point.
std::optional<size_t> find_outer_loop(const std::vector<_sketch_curves_utils::SketchCurveChain>& chains,
                                      const adsk::core::Ptr<adsk::core::Matrix3D>& Minv);

}  // namespace util
