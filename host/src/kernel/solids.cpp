// Extrusions and booleans with OCCT's prism and Boolean Operations.
//
// Touching regions are united in their plane first (a general fuse of the
// faces, merged where they were split), and each connected region is swept
// once: one prism per region, never a fusion of solids. A two-sided extrusion
// covers the span from the lower to the upper end of both sides, so each
// region is moved to the lower end and swept once over the whole span.
//
// A boolean can answer wrong without an error (OCCT only warns that it could
// not intersect a pair of faces), so cut and intersect are checked: one
// intersection pass of the target with all tools builds both what is left of
// the target and what it shares with the tools, and the two must make up the
// target's volume, each a valid shape; and the pieces that pass split each
// argument into must make up its volume. When they do not, other ways are tried
// (the tools fused first, one tool at a time, a fuzzy value), each checked
// the same way; when none passes, the boolean fails.
#include "kernel/solids.h"

#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_CellsBuilder.hxx>
#include <BOPAlgo_PaveFiller.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Trsf.hxx>
#include <initializer_list>
#include <string>

#include "kernel/debug_note.h"

namespace kernel {
namespace {

// Extents shorter than this (cm) sweep nothing.
constexpr double kMinExtent = 1e-7;
// What a boolean leaves of the target and what it shares with the tools must
// make up the target's volume to this fraction of it, and so must each
// argument's pieces: a boolean that failed on a pair of faces is off by whole
// features, while volume integration over solids bounded by B-splines is good
// to a few parts in 1e5 only, even when asked for better.
constexpr double kVolumeBalance = 1e-4;
// Relative precision asked of the volume integration of the check.
constexpr double kVolumePrecision = 1e-7;
// The fuzzy value (cm) of the last way a checked boolean is tried: it lets
// faces that nearly coincide count as coinciding.
constexpr double kFallbackFuzzyValue = 1e-5;

std::vector<TopoDS_Solid> solidsOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Solid> solids;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
    solids.push_back(TopoDS::Solid(it.Current()));
  return solids;
}

double volumeOf(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::VolumeProperties(shape, properties, kVolumePrecision);
  return properties.Mass();
}

// The shape with the faces and edges a boolean split merged again.
TopoDS_Shape unified(const TopoDS_Shape& shape) {
  ShapeUpgrade_UnifySameDomain unify(shape, Standard_True, Standard_True, Standard_False);
  unify.Build();
  return unify.Shape();
}

// The volume of the pieces an argument's solids were split into (a solid
// that nothing split counts whole).
double splitVolume(const BOPAlgo_Builder& split, const TopoDS_Shape& argument) {
  double volume = 0;
  for (TopExp_Explorer it(argument, TopAbs_SOLID); it.More(); it.Next()) {
    if (!split.Images().IsBound(it.Current())) {
      volume += volumeOf(it.Current());
      continue;
    }
    for (const TopoDS_Shape& piece : split.Images().Find(it.Current())) volume += volumeOf(piece);
  }
  return volume;
}

// The cells into which the arguments split space, from one intersection of
// them all (run on all cores, with oriented boxes to skip pairs that cannot
// meet). The split is checked: a pair of faces that could not be intersected
// leaves pieces that are no solid of the right size, while the booleans built
// from them may still agree with each other; so each argument's pieces must
// make up its volume.
class Cells {
 public:
  Cells(const std::vector<TopoDS_Shape>& arguments, double fuzzy) {
    for (const TopoDS_Shape& argument : arguments) arguments_.Append(argument);
    filler_.SetArguments(arguments_);
    filler_.SetRunParallel(Standard_True);
    filler_.SetUseOBB(Standard_True);
    filler_.SetNonDestructive(Standard_True);
    filler_.SetFuzzyValue(fuzzy);
    filler_.Perform();
    if (filler_.HasErrors()) {
      debugNote("boolean: the intersection of the arguments failed");
      return;
    }
    if (filler_.HasWarnings()) debugNote("boolean: the intersection of the arguments gave warnings");
    cells_.SetArguments(arguments_);
    cells_.SetRunParallel(Standard_True);
    cells_.PerformWithFiller(filler_);
    if (cells_.HasErrors()) {
      debugNote("boolean: the arguments' cells could not be built");
      return;
    }
    for (const TopoDS_Shape& argument : arguments) {
      const double whole = volumeOf(argument);
      const double pieces = splitVolume(cells_, argument);
      if (std::abs(pieces - whole) > kVolumeBalance * whole) {
        debugNote("boolean: an argument of " + std::to_string(whole) + " cm3 was split into pieces of " +
                  std::to_string(pieces) + " cm3");
        return;
      }
    }
    sound_ = true;
  }
  Cells(const Cells&) = delete;  // the builder points into the filler's data
  Cells& operator=(const Cells&) = delete;

  bool sound() const { return sound_; }

  // The cells inside all of `inside` and none of `outside`, for each list of
  // `inside`, merged where they touch. Empty optional on an error.
  std::optional<TopoDS_Shape> merged(const std::vector<TopTools_ListOfShape>& inside,
                                     const TopTools_ListOfShape& outside) {
    cells_.RemoveAllFromResult();
    for (const TopTools_ListOfShape& each : inside) cells_.AddToResult(each, outside, kMaterial);
    cells_.RemoveInternalBoundaries();
    if (cells_.HasErrors()) {
      debugNote("boolean: cells could not be merged");
      return std::nullopt;
    }
    return unified(cells_.Shape());
  }

 private:
  // Cells of one material merge where they touch.
  static constexpr int kMaterial = 1;

  TopTools_ListOfShape arguments_;
  BOPAlgo_PaveFiller filler_;
  BOPAlgo_CellsBuilder cells_;
  bool sound_ = false;
};

// What is left of a target after a cut, and what it shares with the tools.
struct Parts {
  TopoDS_Shape rest;
  TopoDS_Shape shared;
};

TopTools_ListOfShape listOf(std::initializer_list<TopoDS_Shape> shapes) {
  TopTools_ListOfShape list;
  for (const TopoDS_Shape& shape : shapes) list.Append(shape);
  return list;
}

// Both parts from one sound split, when they are valid and make up the
// target's volume.
std::optional<Parts> checkedParts(const TopoDS_Shape& target, double targetVolume,
                                  const std::vector<TopoDS_Shape>& tools, double fuzzy) {
  std::vector<TopoDS_Shape> arguments{target};
  arguments.insert(arguments.end(), tools.begin(), tools.end());
  Cells cells(arguments, fuzzy);
  if (!cells.sound()) return std::nullopt;
  TopTools_ListOfShape toolList;
  std::vector<TopTools_ListOfShape> inTargetAndTool;
  for (const TopoDS_Shape& tool : tools) {
    toolList.Append(tool);
    inTargetAndTool.push_back(listOf({target, tool}));
  }
  const std::optional<TopoDS_Shape> rest = cells.merged({listOf({target})}, toolList);
  const std::optional<TopoDS_Shape> shared = cells.merged(inTargetAndTool, TopTools_ListOfShape());
  if (!rest || !shared) return std::nullopt;
  const double removed = targetVolume - volumeOf(*rest);
  const double common = volumeOf(*shared);
  if (std::abs(removed - common) > kVolumeBalance * targetVolume) {
    debugNote("boolean: " + std::to_string(removed) + " cm3 removed where the tools share " +
              std::to_string(common) + " cm3 with the target");
    return std::nullopt;
  }
  if (!BRepCheck_Analyzer(*rest).IsValid() || !BRepCheck_Analyzer(*shared).IsValid()) {
    debugNote("boolean: an invalid result");
    return std::nullopt;
  }
  return Parts{*rest, *shared};
}

// The union of the solids, from a sound split: themselves when there is one.
// Checked too: valid, and no smaller than the largest of them nor larger than
// all of them together.
std::optional<TopoDS_Shape> unionOf(const std::vector<TopoDS_Shape>& shapes) {
  if (shapes.size() == 1) return shapes.front();
  Cells cells(shapes, 0.0);
  if (!cells.sound()) return std::nullopt;
  std::vector<TopTools_ListOfShape> inEach;
  double largest = 0, total = 0;
  for (const TopoDS_Shape& shape : shapes) {
    inEach.push_back(listOf({shape}));
    largest = std::max(largest, volumeOf(shape));
    total += volumeOf(shape);
  }
  std::optional<TopoDS_Shape> united = cells.merged(inEach, TopTools_ListOfShape());
  if (!united) return std::nullopt;
  const double volume = volumeOf(*united);
  if (volume < largest * (1 - kVolumeBalance) || volume > total * (1 + kVolumeBalance) ||
      !BRepCheck_Analyzer(*united).IsValid()) {
    debugNote("boolean: a union of " + std::to_string(volume) + " cm3 of solids of " + std::to_string(total) +
              " cm3, the largest " + std::to_string(largest) + " cm3");
    return std::nullopt;
  }
  return united;
}

// The connected regions that the faces (lying in one plane) cover together,
// one face each: the faces split where they meet or overlap, then the pieces
// of one region merged.
std::vector<TopoDS_Face> unitedRegions(const std::vector<TopoDS_Face>& faces) {
  if (faces.size() == 1) return faces;
  BOPAlgo_Builder fuse;
  for (const TopoDS_Face& face : faces) fuse.AddArgument(face);
  fuse.SetRunParallel(Standard_True);
  fuse.SetNonDestructive(Standard_True);
  fuse.Perform();
  if (fuse.HasErrors()) return {};
  std::vector<TopoDS_Face> regions;
  for (TopExp_Explorer it(unified(fuse.Shape()), TopAbs_FACE); it.More(); it.Next())
    regions.push_back(TopoDS::Face(it.Current()));
  return regions;
}

// The parts of `target` against `tools`, checked, by the first way that
// passes the check: all tools at once, the tools fused first, one tool at a
// time (the rest of each cut going on to the next tool, the shared parts
// gathered), and all at once with a fuzzy value.
std::optional<Parts> partsAgainst(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& tools) {
  const double targetVolume = volumeOf(target);
  if (auto parts = checkedParts(target, targetVolume, tools, 0.0)) return parts;
  if (tools.size() > 1) {
    if (const std::optional<TopoDS_Shape> fused = unionOf(tools))
      if (auto parts = checkedParts(target, targetVolume, {*fused}, 0.0)) return parts;
    debugNote("boolean: cutting one tool at a time");
    std::optional<Parts> gathered = Parts{target, TopoDS_Shape()};
    std::vector<TopoDS_Shape> shared;
    for (const TopoDS_Shape& tool : tools) {
      const std::optional<Parts> parts = checkedParts(gathered->rest, volumeOf(gathered->rest), {tool}, 0.0);
      if (!parts) {
        gathered.reset();
        break;
      }
      gathered->rest = parts->rest;
      shared.push_back(parts->shared);
    }
    if (gathered)
      if (const std::optional<TopoDS_Shape> all = unionOf(shared)) return Parts{gathered->rest, *all};
  }
  debugNote("boolean: trying a fuzzy value");
  return checkedParts(target, targetVolume, tools, kFallbackFuzzyValue);
}

}  // namespace

std::vector<TopoDS_Solid> extrudeRegions(const std::vector<TopoDS_Face>& faces, const gp_Dir& normal,
                                         double sideOne, double sideTwo) {
  const double lower = std::min({0.0, sideOne, -sideTwo});
  const double upper = std::max({0.0, sideOne, -sideTwo});
  if (faces.empty() || !(upper - lower > kMinExtent)) return {};
  try {
    gp_Trsf toLower;
    toLower.SetTranslation(gp_Vec(normal) * lower);
    std::vector<TopoDS_Solid> prisms;
    const std::vector<TopoDS_Face> regions = unitedRegions(faces);
    if (regions.empty()) return {};
    for (const TopoDS_Face& region : regions) {
      const TopoDS_Shape base = BRepBuilderAPI_Transform(region, toLower, /*copy=*/Standard_True).Shape();
      BRepPrimAPI_MakePrism prism(base, gp_Vec(normal) * (upper - lower));
      if (!prism.IsDone()) return {};
      for (const TopoDS_Solid& solid : solidsOf(prism.Shape())) prisms.push_back(solid);
    }
    return prisms;
  } catch (const Standard_Failure&) {
    return {};
  }
}

std::vector<TopoDS_Solid> intersectSolids(const TopoDS_Shape& body, const std::vector<TopoDS_Solid>& tools) {
  if (body.IsNull() || tools.empty()) return {};
  try {
    const std::optional<Parts> parts =
        partsAgainst(body, std::vector<TopoDS_Shape>(tools.begin(), tools.end()));
    if (!parts) return {};
    return solidsOf(parts->shared);
  } catch (const Standard_Failure&) {
    return {};
  }
}

std::optional<TopoDS_Shape> cutSolids(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& tools) {
  if (target.IsNull()) return std::nullopt;
  if (tools.empty()) return target;
  try {
    const std::optional<Parts> parts = partsAgainst(target, tools);
    if (!parts) return std::nullopt;
    return parts->rest;
  } catch (const Standard_Failure& failure) {
    debugNote(std::string("boolean: OCCT failed: ") + failure.GetMessageString());
    return std::nullopt;
  }
}

}  // namespace kernel
