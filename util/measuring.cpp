// Measuring in the jaw frame.
#include "util/measuring.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace util {
namespace {

using adsk::core::Ptr;

// Edges whose ends differ in height by less than this (cm) are horizontal.
constexpr double kHorizontalEdgeTolerance = 1e-8;

// Empty when there is no running application; both box functions below test for that and pass it
// on as an empty box.
Ptr<adsk::core::MeasureManager> measure_manager() {
  Ptr<adsk::core::Application> application = adsk::core::Application::get();
  if (!application) return nullptr;
  return application->measureManager();
}

// The heights that `height_of` gives the start points of the horizontal
// edges, in edge order. Only the start point's height is kept: the two ends
// of a horizontal edge agree to within the tolerance anyway.
template <class HeightOf>
bool horizontal_edge_heights(const Ptr<adsk::fusion::BRepBody>& body, HeightOf height_of,
                             std::vector<double>& heights) {
  Ptr<adsk::fusion::BRepEdges> edges = body->edges();
  if (!edges) return false;
  // Heights gather in a local vector and are moved out only after the last edge, so a failure
  // halfway leaves the caller's vector as it was.
  std::vector<double> found;
  for (size_t index = 0; index < edges->count(); ++index) {
    Ptr<adsk::fusion::BRepEdge> edge = edges->item(index);
    if (!edge) return false;
    // Only the two ends are compared: an arc that rises between ends of equal height counts as
    // horizontal, with the height of its ends and not of its peak.
    const double start = height_of(edge->startVertex()->geometry());
    const double end = height_of(edge->endVertex()->geometry());
    // Ends at 2.0 and 2.000000005 differ by 5e-9 and give 2.0; ends at 2.0 and 2.00000002 give
    // nothing.
    if (std::abs(start - end) < kHorizontalEdgeTolerance) found.push_back(start);
  }
  heights = std::move(found);
  return true;
}

// The lowest and highest of the heights; DBL_MAX and -DBL_MAX for none.
void range_of(const std::vector<double>& heights, double& zmin, double& zmax) {
  zmin = DBL_MAX;
  zmax = -DBL_MAX;
  for (const double z : heights) {
    // Two separate tests, because the first height has to set both bounds: 1.5 then 0.2 gives
    // (1.5, 1.5), then (0.2, 1.5).
    if (zmin > z) zmin = z;
    if (z > zmax) zmax = z;
  }
}

}  // namespace

bool get_horizontal_edge_heights(const Ptr<adsk::fusion::Sketch>& sketch,
                                 const Ptr<adsk::fusion::BRepBody>& body, std::vector<double>& heights) {
  auto sketch_height = [&sketch](const Ptr<adsk::core::Point3D>& point) {
    return sketch->modelToSketchSpace(point)->z();
  };
  return horizontal_edge_heights(body, sketch_height, heights);
}

bool get_z_range_of_horizontal_edges(const Ptr<adsk::fusion::Sketch>& sketch,
                                     Ptr<adsk::fusion::BRepBody> body, double& zmin, double& zmax) {
  std::vector<double> heights;
  if (!get_horizontal_edge_heights(sketch, body, heights)) return false;
  range_of(heights, zmin, zmax);
  return true;
}

bool get_z_range_along_direction(const Ptr<adsk::core::Vector3D>& direction, Ptr<adsk::fusion::BRepBody> body,
                                 double& zmin, double& zmax) {
  const adsk::core::Vector3D& d = *direction;
  auto height_along = [&d](const Ptr<adsk::core::Point3D>& point) {
    const adsk::core::Point3D& p = *point;
    // The direction is not normalised here, so its length scales the heights and the edge
    // tolerance's effect: along (0, 0, 2) a point at z = 3 has height 6. Heights count from the
    // model origin, not from the part's bottom.
    return d.x() * p.x() + d.y() * p.y() + d.z() * p.z();
  };
  std::vector<double> heights;
  if (!horizontal_edge_heights(body, height_along, heights)) return false;
  range_of(heights, zmin, zmax);
  return true;
}

Ptr<adsk::core::OrientedBoundingBox3D> get_oriented_bounding_box(const GripnestsOrientation& orientation,
                                                                 Ptr<adsk::fusion::BRepBody> body) {
  Ptr<adsk::core::MeasureManager> manager = measure_manager();
  if (!manager) return nullptr;
  // The order of the two directions decides which extent is length and which is width;
  // compute_jaws_params relies on it, and reads the box's height as the extent along the spindle.
  return manager->getOrientedBoundingBox(Ptr<adsk::core::Base>(body), orientation.opening_direction,
                                         orientation.third_axis);
}

Ptr<adsk::core::OrientedBoundingBox3D> get_sketch_aligned_bounding_box(
    const Ptr<adsk::fusion::Sketch>& sketch, Ptr<adsk::fusion::BRepBody> body) {
  Ptr<adsk::core::MeasureManager> manager = measure_manager();
  if (!manager) return nullptr;
  Ptr<adsk::core::Point3D> origin;
  Ptr<adsk::core::Vector3D> x_axis, y_axis, z_axis;
  // The call fills all four values, but the box needs only the x and y directions.
  sketch->transform()->getAsCoordinateSystem(origin, x_axis, y_axis, z_axis);
  return manager->getOrientedBoundingBox(Ptr<adsk::core::Base>(body), x_axis, y_axis);
}

}  // namespace util
