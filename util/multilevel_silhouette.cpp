// Multilevel silhouettes: the part cut into layers between consecutive Z
// levels, each slice of each layer outlined on its layer's plane and
// extruded from the layer's bottom up to the part's top. Where a part is
// narrow high up and wide low down, the pocket follows: at any height it
// holds the outlines of the layers that begin at or below that height.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "util/design_helpers.h"
#include "util/gripnest.h"
#include "util/measuring.h"
#include "util/phase_timing.h"
#include "util/section_sketch.h"
#include "util/silhouette_steps.h"

namespace util {
namespace {

using adsk::core::Point3D;
using adsk::core::Ptr;
using namespace adsk::fusion;

// Heights of horizontal edges closer than this (cm) to the last level taken
// give no level of their own: each layer costs a copy and a Boolean.
constexpr double kLevelMergeDistance = 0.01;
// The slicing rectangle stands this far (cm) beyond the part's box.
constexpr double kSlicingMargin = 1.0;
// A slicing that fails is tried again on a slab shrunk by this much (cm) at
// both faces, away from faces of the part that lie in a slab face.
constexpr double kSlicingRetryInset = 1e-5;

// The levels: 0, the picked heights strictly inside (0, top), and top,
// ascending. Picked levels are not merged.
std::vector<double> picked_levels(const GripnestsParams& params, const Ptr<Sketch>& silhouette, double top) {
  std::vector<double> levels{0.0};
  for (const Ptr<BRepVertex>& vertex : params.z_level_vertices) {
    Ptr<Point3D> point = vertex->geometry();
    if (!point) continue;
    const double z = silhouette->modelToSketchSpace(point)->z();
    if (z > 0.0 && z < top) levels.push_back(z);
  }
  levels.push_back(top);
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::string slice_suffix(std::int32_t layer, std::int32_t slice) {
  return "_" + std::to_string(layer) + "_slice_" + std::to_string(slice);
}

// Cuts a fresh copy of the part down to the layer's slab; when that fails,
// a second copy down to the slab shrunk at both faces. Copies of failed
// attempts stay in the design.
bool slice_layer(const MeasuredPart& measured, double o0, double o1, Ptr<BRepBodies>& slices) {
  ScopedPhase phase("slicing");
  for (const double inset : {0.0, kSlicingRetryInset}) {
    if (Gripnest::create_slicing_body(copy_body_to_root(measured.part), measured.silhouette_plane,
                                      measured.xmin, measured.ymin, o0, measured.xmax, measured.ymax, o1,
                                      inset, slices))
      return true;
  }
  return false;
}

}  // namespace

// Each height is compared with the last height taken, not with its
// neighbour, so a run of heights closer than the merge distance still gives
// a level every merge distance.
bool Gripnest::find_z_levels(const Ptr<BRepBody>& part, const Ptr<Sketch>& sketch,
                             std::vector<double>& levels) {
  std::vector<double> heights;
  if (!get_horizontal_edge_heights(sketch, part, heights)) return false;
  std::sort(heights.begin(), heights.end());
  levels.clear();
  // No height taken yet while `last` holds this mark.
  constexpr double kNoneTaken = DBL_MIN;
  double last = kNoneTaken;
  for (const double height : heights) {
    if (last == kNoneTaken || std::abs(height - last) >= kLevelMergeDistance) {
      levels.push_back(height);
      last = height;
    }
  }
  return true;
}

bool Gripnest::create_slicing_body(Ptr<BRepBody> body, const Ptr<ConstructionPlane>& base_plane, double xmin,
                                   double ymin, double z0, double xmax, double ymax, double z1, double offset,
                                   Ptr<BRepBodies>& slices) {
  Ptr<Sketches> sketches = root_component()->sketches();
  if (!sketches) return false;
  Ptr<ConstructionPlane> plane = create_offset_plane(base_plane, z0 + offset);
  Ptr<Sketch> sketch = sketches->add(Ptr<adsk::core::Base>(plane));
  if (!sketch) return false;
  sketch->name("slicing_sketch");
  Ptr<SketchLines> lines = sketch->sketchCurves()->sketchLines();
  if (!lines) return false;
  lines->addThreePointRectangle(Point3D::create(xmin - kSlicingMargin, ymin - kSlicingMargin, 0.0),
                                Point3D::create(xmin - kSlicingMargin, ymax + kSlicingMargin, 0.0),
                                Point3D::create(xmax + kSlicingMargin, ymin - kSlicingMargin, 0.0));
  Ptr<Profile> profile = sketch->profiles()->item(0);
  slices = intersect_extrude_profile(body, profile, (z1 - z0) - 2.0 * offset);
  return static_cast<bool>(slices);
}

// A layer whose slicing fails twice is left out; the build goes on with
// the next one. Only a failed relief-hole step ends the whole build.
bool build_layers(const SilhouetteContext& context, const MeasuredPart& measured) {
  std::vector<double> levels;
  if (context.params.z_level_vertices.empty()) {
    if (!Gripnest::find_z_levels(measured.part, measured.silhouette, levels)) return false;
  } else {
    levels = picked_levels(context.params, measured.silhouette, measured.top);
  }
  for (const double level : levels) ensure_logging().log_message("Layer: " + std::to_string(level), 2);

  for (std::int32_t i = 1; i < static_cast<std::int32_t>(levels.size()); ++i) {
    const double o0 = levels[i - 1], o1 = levels[i];
    log_info("Processing layer - o0:" + std::to_string(o0) + " - o1:" + std::to_string(o1));
    Ptr<BRepBodies> slices;
    if (!slice_layer(measured, o0, o1, slices)) {
      ensure_logging().log_message("Intersect failed", 2);
      continue;
    }
    const Ptr<ConstructionPlane> layer_plane = create_offset_plane(measured.silhouette_plane, o0);
    const double height = measured.top - o0;
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(slices->count()); ++j) {
      Ptr<BRepBody> slice = slices->item(j);
      if (!slice) continue;
      slice->isLightBulbOn(false);
      const std::string suffix = slice_suffix(i, j);
      Ptr<Sketch> layer = add_named_sketch(layer_plane, "layer" + suffix);
      if (!layer) continue;
      if (!create_slice_sketch(slice, layer, context.params)) continue;
      if (build_section_tool_bodies(context, layer, layer_plane, height, suffix) ==
          SectionOutcome::build_failed)
        return false;
    }
  }
  return true;
}

}  // namespace util
