// Jaw stock fitting.
//
// With L, W and H the part's extents along the opening direction, across it
// and along the spindle direction, and m the margin the stock keeps around
// the part: the two jaws and the gap span L + 2m along the opening
// direction, the stock spans W + 2m across it, the jaws' top lies at 45 % of
// the part's height above its bottom and the stock reaches 0.4 cm below the
// bottom. Each value is then raised to the next millimetre on its own, so
// these sums hold only to a millimetre.
#include "util/jaw_stock_fitting.h"

#include <cmath>
#include <string>

#include "logging/logging.h"
#include "util/measuring.h"

namespace util {
namespace {

using adsk::core::Ptr;

// Sizes are proposed in whole steps of 1 / kStepsPerCentimetre cm.
constexpr double kStepsPerCentimetre = 10.0;
// The stock keeps at least this much (cm) around the part on every side.
constexpr double kMinimumMargin = 0.4;
// The gap between the jaws as a share of the part's length along the
// opening direction.
constexpr double kGapShareOfLength = 0.2;
// The jaws' top above the part's bottom as a share of the part's height.
constexpr double kTopShareOfHeight = 0.45;
// How far (cm) the stock reaches below the part's bottom.
constexpr double kDepthBelowPart = 0.4;

// The smallest whole step not below v, as the arithmetic gives it: a value a
// rounding error above a step goes to the next one.
double round_up_to_step(double v) { return std::ceil(v * kStepsPerCentimetre) / kStepsPerCentimetre; }

// Around a sharp corner the clearance's offset reaches sqrt(2) times as far
// as along a side; the relief holes there take half the drill.
double stock_margin(const GripnestsParams& params) {
  const double margin = std::sqrt(2.0) * params.all_around_clearance + params.corner_relief_drill_size * 0.5;
  return margin > kMinimumMargin ? margin : kMinimumMargin;
}

}  // namespace

bool compute_jaws_params(const Ptr<adsk::fusion::BRepBody>& part, const GripnestsOrientation& orientation,
                         const GripnestsParams& params, JawsParams& out) {
  auto get_z_range_along_spindle = [&orientation](Ptr<adsk::fusion::BRepBody> body, double& zmin,
                                                  double& zmax) {
    return get_z_range_along_direction(orientation.spindle_direction, body, zmin, zmax);
  };
  double zmin = 0.0, zmax = 0.0;
  if (!get_z_range_along_spindle(part, zmin, zmax)) return false;
  log_info(" min/max z - max: (" + std::to_string(zmin) + ", " + std::to_string(zmax) + ") ");

  Ptr<adsk::core::OrientedBoundingBox3D> box = get_oriented_bounding_box(orientation, part);
  if (!box) return false;
  const double length_along_opening = box->length();
  const double width_across = box->width();
  const double height_along_spindle = box->height();

  const double gap = round_up_to_step(length_along_opening * kGapShareOfLength);
  const double m = stock_margin(params);
  JawsParams fitted;
  fitted.length = round_up_to_step((m + m) + width_across);
  fitted.width = round_up_to_step(((m + m) + (length_along_opening - gap)) * 0.5);
  fitted.height = round_up_to_step(height_along_spindle * kTopShareOfHeight + kDepthBelowPart);
  fitted.gap = gap;
  fitted.x = 0.0;
  fitted.y = 0.0;
  fitted.z = round_up_to_step(height_along_spindle * kTopShareOfHeight);
  out = fitted;
  return true;
}

}  // namespace util
