// Interlock prevention: the outer loop of a section outline, copied into its
// own sketch with the valleys inside each jaw closed off, extruded into
// bodies that are cut from both jaws with the silhouette. A pocket cut so
// keeps no valley in which jaw and part could hook into each other when the
// jaws open.
#include "util/interlock_prevention.h"

#include <algorithm>
#include <cfloat>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/outline_queries.h"
#include "util/sketch_curves_utils/discretised_parametrised_closed_sketch_curve.h"
#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"
#include "util/valley_closing.h"

namespace util {
namespace {

using adsk::core::Matrix3D;
using adsk::core::ObjectCollection;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::fusion::BRepBodies;
using adsk::fusion::Profiles;
using adsk::fusion::Sketch;
using adsk::fusion::SketchCurve;
using adsk::fusion::SketchCurves;
using adsk::fusion::SketchLines;
using namespace _sketch_curves_utils;

// How far each jaw's boundary line stands off its inner face into the gap, cm.
constexpr double kBoundaryStandOff = 0.01;
// Spacing of the outline's samples, cm.
constexpr double kOutlineSampleStep = 0.01;
// Refinement of the boundary crossings, cm of parameter.
constexpr double kCrossingTolerance = 1e-5;

std::string census(const Ptr<SketchCurves>& curves) {
  return "Curves: " + std::to_string(curves->count()) +                   //
         "\n Lines: " + std::to_string(curves->sketchLines()->count()) +  //
         "\n Arcs: " + std::to_string(curves->sketchArcs()->count()) +    //
         "\n EllipticalArcs: " + std::to_string(curves->sketchEllipticalArcs()->count()) +
         "\n ConicCurves: " + std::to_string(curves->sketchConicCurves()->count()) +
         "\n FittedSplines: " + std::to_string(curves->sketchFittedSplines()->count()) +
         "\n FixedSplines: " + std::to_string(curves->sketchFixedSplines()->count());
}

// The signed jaw-frame distance of a point from the boundary line y = b:
// positive on its +y side.
std::function<double(Ptr<Point3D>)> jaw_boundary_offset(const Ptr<Matrix3D>& Minv, double b) {
  return [Minv, b](Ptr<Point3D> p) { return to_jaw_frame(p, Minv)->y() - b; };
}

}  // namespace

JawSide first_jaw_side(double jaw1_ymin, double jaw1_ymax, double jaw2_ymin, double /*jaw2_ymax*/) {
  if (jaw2_ymin > jaw1_ymin) return {jaw1_ymax + kBoundaryStandOff, +1.0, true};
  return {jaw1_ymin - kBoundaryStandOff, -1.0, false};
}

JawSide second_jaw_side(double jaw1_ymin, double /*jaw1_ymax*/, double jaw2_ymin, double jaw2_ymax) {
  if (jaw2_ymin > jaw1_ymin) return {jaw2_ymin - kBoundaryStandOff, -1.0, false};
  return {jaw2_ymax + kBoundaryStandOff, jaw1_ymin > jaw2_ymin ? +1.0 : -1.0, true};
}

void route_walk_through(std::int32_t deepest, std::int32_t n, std::int32_t& s, std::int32_t& e) {
  if (std::min(s, e) <= deepest && deepest <= std::max(s, e)) return;
  (s > e ? s : e) -= n;
}

// The outer loop is copied first and stays whatever follows. It is then
// sampled; per jaw, the samples' sign changes against the boundary line are
// the crossings, of which the two outermost across the opening direction
// bound the stretch inside the jaw. That stretch gets its valleys closed and
// a line along the boundary between the two crossings.
bool InterlockClosure::create_interlock_prevention_bodies(const Ptr<Sketch>& section,
                                                          const Ptr<Sketch>& target, double height,
                                                          Ptr<BRepBodies>& out) const {
  log_info("In create_interlock_prevention_bodies:");
  const Ptr<SketchCurves> curves = section->sketchCurves();
  if (!curves || curves->count() == 0) return false;
  log_info(census(curves));

  const Ptr<SketchCurves> targetCurves = target->sketchCurves();
  if (!targetCurves) return false;
  const Ptr<SketchLines> lines = targetCurves->sketchLines();
  if (!lines) return false;

  const std::vector<SketchCurveChain> chains = closed_chains_of(curves);
  if (chains.empty()) return false;
  const std::optional<size_t> outer = find_outer_loop(chains, Minv);
  if (!outer) return false;
  const SketchCurveChain& outerLoop = chains[*outer];

  const Ptr<ObjectCollection> copies = ObjectCollection::create();
  for (const OrientedSketchCurve& oriented : outerLoop) copies->add(oriented.curve);
  section->copy(copies, identity_matrix, target);

  const ParametrisedClosedSketchCurve loop(outerLoop);
  if (!loop.valid) {
    log_error("Error discretising outer silhouette.");
    return false;
  }
  const DiscretisedParametrisedClosedSketchCurve outline(&loop, kOutlineSampleStep);
  const std::int32_t n = outline.sample_count;
  if (n == 0) return false;

  std::int32_t lowest = 0;
  std::int32_t highest = 0;
  double lowestY = DBL_MAX;
  double highestY = -DBL_MAX;
  for (std::int32_t i = 0; i < n; ++i) {
    const double y = to_jaw_frame(outline.samples[static_cast<size_t>(i)].point, Minv)->y();
    if (y < lowestY) lowestY = y, lowest = i;
    if (y > highestY) highestY = y, highest = i;
  }

  const ValleyClosure valleys{outline, M, Minv, lines};
  const JawSide sides[] = {first_jaw_side(jaw1_ymin, jaw1_ymax, jaw2_ymin, jaw2_ymax),
                           second_jaw_side(jaw1_ymin, jaw1_ymax, jaw2_ymin, jaw2_ymax)};
  for (const JawSide& side : sides) {
    const auto f = jaw_boundary_offset(Minv, side.boundary_y);
    const std::vector<std::int32_t> crossings = outline.findSignChanges(f, 0, n);
    if (crossings.size() < 2) continue;

    std::int32_t s = crossings.front();
    std::int32_t e = crossings.front();
    double leastX = DBL_MAX;
    double greatestX = -DBL_MAX;
    for (const std::int32_t c : crossings) {
      const double x = to_jaw_frame(outline.samples[static_cast<size_t>(c)].point, Minv)->x();
      if (x < leastX) leastX = x, s = c;
      if (x > greatestX) greatestX = x, e = c;
    }

    const std::vector<Ptr<Point3D>> atStart = outline.findPointsAccurate(f, kCrossingTolerance, s, s + 1);
    if (atStart.empty()) {
      log_error("Can't find silhouette/jaw accurate intersections.");
      return false;
    }
    const std::vector<Ptr<Point3D>> atEnd = outline.findPointsAccurate(f, kCrossingTolerance, e, e + 1);
    if (atEnd.empty()) {
      log_error("Can't find silhouette/jaw accurate intersections.");
      return false;
    }
    const Ptr<Point3D>& start_crossing = atStart.front();
    const Ptr<Point3D>& end_crossing = atEnd.front();
    const Ptr<Point3D> start_crossing_jaw = to_jaw_frame(start_crossing, Minv);

    route_walk_through(side.deepest_is_lowest ? lowest : highest, n, s, e);
    // One crossing at both ends leaves no stretch to walk; its boundary line
    // is still drawn (the host gives no line between coinciding points).
    if (s != e) {
      valleys.modify_sketch(side.reverse_axis, s, e, side.boundary_y, start_crossing, end_crossing,
                            start_crossing_jaw);
    }
    lines->addByTwoPoints(start_crossing, end_crossing);
  }

  const Ptr<ObjectCollection> profiles = ObjectCollection::create();
  if (!profiles) return false;
  const Ptr<Profiles> targetProfiles = target->profiles();
  if (targetProfiles->count() == 0) return true;
  for (size_t i = 0; i < targetProfiles->count(); ++i) profiles->add(targetProfiles->item(i));
  return extrude_new_body(out, profiles, height);
}

}  // namespace util
