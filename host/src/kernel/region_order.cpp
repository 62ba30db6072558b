// A fixed order for planar regions.
//
// Each face is measured once (centroid in the plane's own coordinates and
// area) and the measures are rounded to a grid before they are compared in
// turn, so that the same regions coming out of a boolean with slightly
// different rounding keep their order, and the comparison stays a strict
// weak order as std::stable_sort needs.
#include "kernel/region_order.h"

#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "kernel/surface_properties.h"

namespace kernel {
namespace {

// Grid step (cm for centroids, cm^2 for areas) below which measures count
// as equal.
constexpr double kKeyGrid = 1e-4;
using RegionKey = std::tuple<long long, long long, long long>;  // u, v, area on the grid

RegionKey keyOf(const TopoDS_Face& face, const gp_Pln& plane) {
  const GProp_GProps props = surfaceProperties(face);
  double u = 0.0, v = 0.0;
  ElSLib::Parameters(plane, props.CentreOfMass(), u, v);
  return {std::llround(u / kKeyGrid), std::llround(v / kKeyGrid), std::llround(props.Mass() / kKeyGrid)};
}

}  // namespace

void sortRegions(std::vector<TopoDS_Face>& faces, const gp_Pln& plane) {
  std::vector<std::pair<RegionKey, TopoDS_Face>> keyed;
  keyed.reserve(faces.size());
  for (const TopoDS_Face& face : faces) keyed.emplace_back(keyOf(face, plane), face);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = keyed[i].second;
}

}  // namespace kernel
