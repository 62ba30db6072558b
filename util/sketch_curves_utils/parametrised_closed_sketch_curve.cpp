// The parametrised closed curve: closure check on construction, and the map
// from the global parameter to an entry and its normalised local parameter.
#include "util/sketch_curves_utils/parametrised_closed_sketch_curve.h"

#include <string>

#include "logging/logging.h"
#include "util/sketch_curves_utils/sketch_curve_points.h"

namespace util {
namespace _sketch_curves_utils {
namespace {

// Two consecutive curves of the chain meet when the walk's exit point of the
// first and entry point of the second are closer than this (cm).
constexpr double kJointTolerance = 1e-5;

using adsk::core::Point3D;
using adsk::core::Ptr;

// Where the walk enters (u = 0) or leaves (u = 1) the curve.
Ptr<Point3D> walkPoint(const OrientedSketchCurve& oriented, double u) {
  return getPointAtParameter(oriented.curve, oriented.reversed ? 1.0 - u : u);
}

void logPoint(const std::string& label, const Ptr<Point3D>& point) {
  log_info(label + std::to_string(point->x()) + "," + std::to_string(point->y()) + "," +
           std::to_string(point->z()) + ")");
}

Ptr<Point3D> origin() { return Point3D::create(0.0, 0.0, 0.0); }

}  // namespace

// Each curve's entry point is tested against the exit point of the curve
// before it, starting with the last curve's exit, so the closing joint is the
// first one tested. Entries are appended as their joint passes.
ParametrisedClosedSketchCurve::ParametrisedClosedSketchCurve(const SketchCurveChain& chain) {
  log_info("In ParametrisedClosedSketchCurve::ParametrisedClosedSketchCurve");
  curve_count = chain.size();
  if (curve_count == 0) {
    log_error("ParametrisedClosedSketchCurve is empty.");
    return;
  }

  Ptr<Point3D> pEnd = walkPoint(chain.back(), 1.0);
  entries.reserve(curve_count);
  for (const OrientedSketchCurve& oriented : chain) {
    const Ptr<Point3D> pStart = walkPoint(oriented, 0.0);
    logPoint("p_start: ", pStart);
    logPoint("p_end: ", pEnd);
    if (!pStart->isEqualToByTolerance(pEnd, kJointTolerance)) {
      log_error("ParametrisedClosedSketchCurve is not closed.");
      return;
    }
    pEnd = walkPoint(oriented, 1.0);

    const double length = oriented.curve->length();
    entries.push_back({oriented.curve, oriented.reversed, length, total_length, length + total_length});
    total_length += length;
  }
  valid = true;
}

// Index tests are against the entries present, which a curve that is not
// valid may hold fewer of than curve_count.
Ptr<Point3D> ParametrisedClosedSketchCurve::getPointAtNormLocalParameter(size_t cvi, double u) const {
  if (cvi < entries.size()) {
    const ParametrisedCurveEntry& entry = entries[cvi];
    return _sketch_curves_utils::getPointAtParameter(entry.curve, entry.reversed ? 1.0 - u : u);
  }
  log_error("ParametrisedClosedSketchCurve::getPointAtNormLocalParameter - cvi is out of range.");
  return origin();
}

Ptr<Point3D> ParametrisedClosedSketchCurve::getPointAtLocalParameter(size_t cvi, double t) const {
  if (t < 0.0 || t >= total_length) {
    log_error("ParametrisedClosedSketchCurve::getPointAtLocalParameter - param is out of range.");
    return origin();
  }
  if (cvi >= entries.size()) {
    log_error("ParametrisedClosedSketchCurve::getPointAtLocalParameter - cvi is out of range.");
    return origin();
  }
  const ParametrisedCurveEntry& entry = entries[cvi];
  return getPointAtNormLocalParameter(cvi, (t - entry.start) / entry.length);
}

// A linear scan: outlines hold few curves and nothing is cached.
std::int64_t ParametrisedClosedSketchCurve::getCurveIndex(double t) const {
  if (t < 0.0 || t >= total_length) {
    log_error("ParametrisedClosedSketchCurve::getCurveIndex - param is out of range.");
    return -1;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].start <= t && t < entries[i].end) return static_cast<std::int64_t>(i);
  }
  return -1;
}

Ptr<Point3D> ParametrisedClosedSketchCurve::getPointAtParameter(double t) const {
  // -1 turns into the largest index, which the index test refuses.
  return getPointAtLocalParameter(static_cast<size_t>(getCurveIndex(t)), t);
}

}  // namespace _sketch_curves_utils
}  // namespace util
