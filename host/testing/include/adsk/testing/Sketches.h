// Test support for sketches: curves of the kinds the host makes but offers no
// adder for.
#pragma once

#include <adsk/core/Point3D.h>
#include <adsk/fusion/Sketch.h>
#include <adsk/fusion/SketchEllipticalArc.h>

namespace adsk {
namespace testing {

// An elliptical arc in the sketch: the ellipse about `center` (sketch
// coordinates) with its major axis at majorAxisAngle from the sketch's x
// axis, counter-clockwise from parametric angle startAngle to endAngle
// (radians). Empty when no such arc exists.
core::Ptr<fusion::SketchEllipticalArc> addEllipticalArc(const core::Ptr<fusion::Sketch>& sketch,
                                                        const core::Ptr<core::Point3D>& center,
                                                        double majorAxisAngle, double majorRadius,
                                                        double minorRadius, double startAngle,
                                                        double endAngle);

}  // namespace testing
}  // namespace adsk
