// Relief holes: a drilled circle at every sharp corner of the outer loop of
// a silhouette, so that the square corner a cutter cannot make in the jaw
// leaves room for the part's sharp edge. Corners in the band of the gap
// between the jaws get none: no jaw material is there to relieve.
#include "util/relief_holes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/outline_queries.h"
#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"

namespace util {
namespace {

using adsk::core::ObjectCollection;
using adsk::core::Point3D;
using adsk::core::Ptr;
using adsk::core::Vector3D;
using adsk::fusion::BRepBodies;
using adsk::fusion::Profiles;
using adsk::fusion::Sketch;
using adsk::fusion::SketchCircles;
using adsk::fusion::SketchCurves;
using namespace _sketch_curves_utils;

// A clearance c leaves a diagonal of 2 * sqrt(2) * c in a right-angled corner.
const double kClearanceDiagonalFactor = 2.0 * std::sqrt(2.0);
// How far beyond the gap, in relief diameters, corners still get no hole.
constexpr double kBandMarginPerDiameter = 0.6;
// Where along a curve (normalised parameter) the chords beside a corner end.
constexpr double kChordNearEnd = 0.999;
constexpr double kChordNearStart = 0.001;
// Below this product of the two chord lengths (cm^2) a corner can't be told.
constexpr double kShortestChordProduct = 1e-8;
// A corner is sharp when the chords' |cos| is below the cosine of one degree.
const double kCornerThreshold = std::cos(std::acos(-1.0) / 180.0);
// The relief extrusion reaches this far below the silhouette plane, cm.
constexpr double kReliefDepthBelowPlane = 0.05;

std::string xy(const Ptr<Point3D>& p) { return std::to_string(p->x()) + "," + std::to_string(p->y()); }

}  // namespace

double relief_diameter(const GripnestsParams& params) {
  return std::max(params.corner_relief_drill_size, kClearanceDiagonalFactor * params.all_around_clearance);
}

// The outer loop is walked curve by curve; the corner where curve k begins is
// judged by the chords over the last thousandth of the curve before it and
// the first thousandth of curve k. Only the size of the turn counts, so
// convex and concave corners are alike and a near reversal is no corner.
bool ReliefHolesClosure::process_relief_holes(const Ptr<Sketch>& silhouette, const Ptr<Sketch>& holes,
                                              double height, Ptr<BRepBodies>& out) const {
  log_info("In process_relief_holes:");
  const double d = relief_diameter(params);

  const Ptr<SketchCurves> curves = silhouette->sketchCurves();
  if (!curves || curves->count() == 0) return false;
  const Ptr<SketchCurves> holeCurves = holes->sketchCurves();
  if (!holeCurves) return false;
  const Ptr<SketchCircles> circles = holeCurves->sketchCircles();
  if (!circles) return false;

  const std::vector<SketchCurveChain> chains = closed_chains_of(curves);
  if (chains.empty()) return false;
  const std::optional<size_t> outer = find_outer_loop(chains, Minv);
  if (!outer) return false;

  const ParametrisedClosedSketchCurve loop(chains[*outer]);
  if (!loop.valid) {
    log_error("Error parametrising outer silhouette.");
    return false;
  }

  const bool secondJawAbove = jaw2_ymin > jaw1_ymin;
  const double gapLow = secondJawAbove ? jaw1_ymax : jaw2_ymax;
  const double gapHigh = secondJawAbove ? jaw2_ymin : jaw1_ymin;
  const double bandLow = gapLow - kBandMarginPerDiameter * d;
  const double bandHigh = gapHigh + kBandMarginPerDiameter * d;

  const size_t last = loop.curve_count - 1;
  Ptr<Point3D> pPrev = loop.getPointAtNormLocalParameter(last, kChordNearEnd);
  for (size_t k = 0; k < loop.curve_count; ++k) {
    const Ptr<Point3D> p = loop.getPointAtNormLocalParameter(k, 0.0);
    const Ptr<Point3D> pj = to_jaw_frame(p, Minv);
    const Ptr<Point3D> pNext = loop.getPointAtNormLocalParameter(k, kChordNearStart);
    log_info("p_prev (" + xy(pPrev) + ") " + "p (" + xy(p) + ") " + "p_next (" + xy(pNext) + ")");

    const bool inBand = bandLow < pj->y() && pj->y() < bandHigh;
    if (!inBand) {
      const Ptr<Vector3D> a = pPrev->vectorTo(p);
      const Ptr<Vector3D> b = p->vectorTo(pNext);
      const double chordProduct = a->length() * b->length();
      if (chordProduct > kShortestChordProduct &&
          std::abs(a->dotProduct(b)) / chordProduct < kCornerThreshold) {
        circles->addByCenterRadius(p, d * 0.5);
        log_info("Relief hole (" + xy(p) + ")");
      }
    }
    pPrev = loop.getPointAtNormLocalParameter(k, kChordNearEnd);
  }

  const Ptr<ObjectCollection> profiles = ObjectCollection::create();
  if (!profiles) return false;
  const Ptr<Profiles> holeProfiles = holes->profiles();
  if (holeProfiles->count() == 0) return true;
  for (size_t i = 0; i < holeProfiles->count(); ++i) profiles->add(holeProfiles->item(i));
  return extrude_new_body_two_sides(out, profiles, height, kReliefDepthBelowPlane);
}

}  // namespace util
