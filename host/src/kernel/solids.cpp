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
// intersection pass of the target with a tool builds both what is left of the
// target and what it shares with the tool, and the two must make up the
// target's volume, each a valid shape; and the pieces that pass split each
// argument into must make up its volume.
//
// One pass of the target with all tools would intersect every pair of tools
// too, wasted work for a cut whose cost explodes with many overlapping tools.
// So a cut takes one tool after another (tools whose boxes are apart from
// each other in one batch), the rest going on to the next; an intersection,
// which wants what is shared merged, takes the union of the tools, built as a
// tree of checked unions of two. When a way fails its check the others are
// tried (and a fuzzy value last); when none passes, the boolean fails. Tools
// whose box is apart from the target's are left out.
#include "kernel/solids.h"

#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_CellsBuilder.hxx>
#include <BOPAlgo_PaveFiller.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_OBB.hxx>
#include <GProp_GProps.hxx>
#include <OSD_Parallel.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Trsf.hxx>
#include <initializer_list>
#include <string>

#include "kernel/compound.h"
#include "kernel/debug_note.h"
#include "kernel/surface_properties.h"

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
// Up to this many tools are also tried in one split with the target: its
// cost grows with the pairs of tools that overlap.
constexpr std::size_t kMostToolsAtOnce = 8;

std::vector<TopoDS_Solid> solidsOf(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Solid> solids;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
    solids.push_back(TopoDS::Solid(it.Current()));
  return solids;
}

double volumeOf(const TopoDS_Shape& shape) { return solidVolume(shape, kVolumePrecision); }

bool validShape(const TopoDS_Shape& shape) {
  return BRepCheck_Analyzer(shape, /*GeomControls=*/Standard_True, /*theIsParallel=*/Standard_True).IsValid();
}

// The shape with the faces and edges a boolean split merged again.
TopoDS_Shape unified(const TopoDS_Shape& shape) {
  ShapeUpgrade_UnifySameDomain unify(shape, Standard_True, Standard_True, Standard_False);
  unify.Build();
  return unify.Shape();
}

// The volumes of the shapes, integrated side by side.
std::vector<double> volumesOf(const std::vector<TopoDS_Shape>& shapes) {
  std::vector<double> volumes(shapes.size());
  OSD_Parallel::For(0, static_cast<int>(shapes.size()), [&](int i) { volumes[i] = volumeOf(shapes[i]); });
  return volumes;
}

// The pieces an argument's solids were split into (a solid that nothing
// split is a piece whole).
std::vector<TopoDS_Shape> piecesOf(const BOPAlgo_Builder& split, const TopoDS_Shape& argument) {
  std::vector<TopoDS_Shape> pieces;
  for (TopExp_Explorer it(argument, TopAbs_SOLID); it.More(); it.Next()) {
    if (!split.Images().IsBound(it.Current())) {
      pieces.push_back(it.Current());
      continue;
    }
    for (const TopoDS_Shape& piece : split.Images().Find(it.Current())) pieces.push_back(piece);
  }
  return pieces;
}

// The cells into which the arguments split space, from one intersection of
// them all (run on all cores, with oriented boxes to skip pairs that cannot
// meet). The split is checked: a pair of faces that could not be intersected
// leaves pieces that are no solid of the right size, while the booleans built
// from them may still agree with each other; so each argument's pieces must
// make up its volume (`volumes`, known to the caller).
class Cells {
 public:
  Cells(const std::vector<TopoDS_Shape>& arguments, const std::vector<double>& volumes, double fuzzy) {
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
    std::vector<TopoDS_Shape> pieces;
    std::vector<std::size_t> ofArgument;
    for (std::size_t i = 0; i < arguments.size(); ++i)
      for (const TopoDS_Shape& piece : piecesOf(cells_, arguments[i])) {
        pieces.push_back(piece);
        ofArgument.push_back(i);
      }
    const std::vector<double> pieceVolumes = volumesOf(pieces);
    std::vector<double> split(arguments.size(), 0.0);
    for (std::size_t i = 0; i < pieces.size(); ++i) split[ofArgument[i]] += pieceVolumes[i];
    for (std::size_t i = 0; i < arguments.size(); ++i)
      if (std::abs(split[i] - volumes[i]) > kVolumeBalance * volumes[i]) {
        debugNote("boolean: an argument of " + std::to_string(volumes[i]) + " cm3 was split into pieces of " +
                  std::to_string(split[i]) + " cm3");
        return;
      }
    sound_ = true;
  }
  Cells(const Cells&) = delete;  // the builder points into the filler's data
  Cells& operator=(const Cells&) = delete;

  bool sound() const { return sound_; }

  // The cells inside all of `inside` and none of `outside`, for each list of
  // `inside`, merged where they touch; with `tidy`, the faces and edges the
  // split cut up also merged again (costly on large shapes, and needless for a
  // part that is only measured). Empty optional on an error.
  std::optional<TopoDS_Shape> merged(const std::vector<TopTools_ListOfShape>& inside,
                                     const TopTools_ListOfShape& outside, bool tidy) {
    cells_.RemoveAllFromResult();
    for (const TopTools_ListOfShape& each : inside) cells_.AddToResult(each, outside, kMaterial);
    cells_.RemoveInternalBoundaries();
    if (cells_.HasErrors()) {
      debugNote("boolean: cells could not be merged");
      return std::nullopt;
    }
    return tidy ? unified(cells_.Shape()) : cells_.Shape();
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
// Which part of a target a boolean gives: only that one is tidied.
enum class Wanted { kRest, kShared };

struct Parts {
  TopoDS_Shape rest;
  TopoDS_Shape shared;
  double restVolume;
};

TopTools_ListOfShape listOf(std::initializer_list<TopoDS_Shape> shapes) {
  TopTools_ListOfShape list;
  for (const TopoDS_Shape& shape : shapes) list.Append(shape);
  return list;
}

// Both parts from one sound split, when they are valid and make up the
// target's volume.
std::optional<Parts> checkedParts(const TopoDS_Shape& target, double targetVolume,
                                  const std::vector<TopoDS_Shape>& tools, double fuzzy, Wanted wanted) {
  std::vector<TopoDS_Shape> arguments{target};
  arguments.insert(arguments.end(), tools.begin(), tools.end());
  std::vector<double> volumes{targetVolume};
  for (const double toolVolume : volumesOf(tools)) volumes.push_back(toolVolume);
  Cells cells(arguments, volumes, fuzzy);
  if (!cells.sound()) return std::nullopt;
  TopTools_ListOfShape toolList;
  std::vector<TopTools_ListOfShape> inTargetAndTool;
  for (const TopoDS_Shape& tool : tools) {
    toolList.Append(tool);
    inTargetAndTool.push_back(listOf({target, tool}));
  }
  const std::optional<TopoDS_Shape> rest =
      cells.merged({listOf({target})}, toolList, wanted == Wanted::kRest);
  const std::optional<TopoDS_Shape> shared =
      cells.merged(inTargetAndTool, TopTools_ListOfShape(), wanted == Wanted::kShared);
  if (!rest || !shared) return std::nullopt;
  const std::vector<double> partVolumes = volumesOf({*rest, *shared});
  const double restVolume = partVolumes[0];
  const double removed = targetVolume - restVolume;
  const double common = partVolumes[1];
  if (std::abs(removed - common) > kVolumeBalance * targetVolume) {
    debugNote("boolean: " + std::to_string(removed) + " cm3 removed where the tools share " +
              std::to_string(common) + " cm3 with the target");
    return std::nullopt;
  }
  if (!validShape(*rest) || !validShape(*shared)) {
    debugNote("boolean: an invalid result");
    return std::nullopt;
  }
  return Parts{*rest, *shared, restVolume};
}

// A union's operand with what building the union needs of it again.
struct Operand {
  TopoDS_Shape shape;
  double volume;
  Bnd_Box box;
};

Operand operandOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  return {shape, volumeOf(shape), box};
}

// The union of two operands. When their boxes are apart it is the compound of
// both; otherwise it comes from a sound split of the two and is checked like
// a cut: it and their common part make up their volumes together, and it is
// valid.
std::optional<Operand> unionOfTwo(const Operand& a, const Operand& b, double fuzzy) {
  Bnd_Box box = a.box;
  box.Add(b.box);
  if (a.box.IsOut(b.box))
    return Operand{compoundOf(std::vector<TopoDS_Shape>{a.shape, b.shape}), a.volume + b.volume, box};
  Cells cells({a.shape, b.shape}, {a.volume, b.volume}, fuzzy);
  if (!cells.sound()) return std::nullopt;
  const std::optional<TopoDS_Shape> united = cells.merged({listOf({a.shape}), listOf({b.shape})}, {}, true);
  const std::optional<TopoDS_Shape> common = cells.merged({listOf({a.shape, b.shape})}, {}, false);
  if (!united || !common) return std::nullopt;
  const std::vector<double> volumes = volumesOf({*united, *common});
  const double volume = volumes[0];
  const double shared = volumes[1];
  if (std::abs(volume + shared - a.volume - b.volume) > kVolumeBalance * (a.volume + b.volume)) {
    debugNote("boolean: a union of " + std::to_string(volume) + " cm3 and a common part of " +
              std::to_string(shared) + " cm3 of solids of " + std::to_string(a.volume + b.volume) + " cm3");
    return std::nullopt;
  }
  if (!validShape(*united)) {
    debugNote("boolean: an invalid union");
    return std::nullopt;
  }
  return Operand{*united, volume, box};
}

// The union of the solids, built as a balanced tree of checked unions of two:
// neighbours first, then their unions in pairs, and so on. One split of all
// of them would intersect every pair, and overlapping tools make that cost
// explode; pairs of unions keep each split small, and the unions of one round
// are built side by side.
std::optional<TopoDS_Shape> unionOf(const std::vector<TopoDS_Shape>& shapes, double fuzzy) {
  std::vector<std::optional<Operand>> round(shapes.size());
  OSD_Parallel::For(0, static_cast<int>(shapes.size()), [&](int i) { round[i] = operandOf(shapes[i]); });
  while (round.size() > 1) {
    std::vector<std::optional<Operand>> next((round.size() + 1) / 2);
    OSD_Parallel::For(0, static_cast<int>(next.size()), [&](int i) {
      const std::size_t first = 2 * static_cast<std::size_t>(i);
      next[i] = first + 1 < round.size() ? unionOfTwo(*round[first], *round[first + 1], fuzzy) : round[first];
    });
    if (std::any_of(next.begin(), next.end(), [](const std::optional<Operand>& each) { return !each; }))
      return std::nullopt;
    round = std::move(next);
  }
  return round.front()->shape;
}

// The tools that may share volume with the target: those whose oriented box
// is not apart from the target's. The others would only cost intersections.
std::vector<TopoDS_Shape> toolsNear(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& tools) {
  Bnd_OBB targetBox;
  BRepBndLib::AddOBB(target, targetBox);
  std::vector<TopoDS_Shape> near;
  for (const TopoDS_Shape& tool : tools) {
    Bnd_OBB toolBox;
    BRepBndLib::AddOBB(tool, toolBox);
    if (!targetBox.IsOut(toolBox)) near.push_back(tool);
  }
  return near;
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

// The parts of `target` against the union of `tools`, checked; failing
// that, for a few tools, against all of them in one split (which intersects
// every pair of tools, but sometimes passes where a union does not).
std::optional<Parts> partsAgainstUnion(const TopoDS_Shape& target, double targetVolume,
                                       const std::vector<TopoDS_Shape>& tools, double fuzzy, Wanted wanted) {
  if (const std::optional<TopoDS_Shape> united = unionOf(tools, fuzzy))
    if (auto parts = checkedParts(target, targetVolume, {*united}, fuzzy, wanted)) return parts;
  if (tools.size() == 1 || tools.size() > kMostToolsAtOnce) return std::nullopt;
  return checkedParts(target, targetVolume, tools, fuzzy, wanted);
}

// The tools in batches whose members' boxes are apart from each other: a
// split of the target with a batch intersects no pair of tools, and one check
// serves the batch. First fit, so that tools apart from all others gather
// however they come.
std::vector<std::vector<TopoDS_Shape>> batchesApart(const std::vector<TopoDS_Shape>& tools) {
  std::vector<std::vector<TopoDS_Shape>> batches;
  std::vector<std::vector<Bnd_Box>> boxes;
  for (const TopoDS_Shape& tool : tools) {
    Bnd_Box box;
    BRepBndLib::Add(tool, box);
    const auto apart = [&](const std::vector<Bnd_Box>& members) {
      return std::all_of(members.begin(), members.end(),
                         [&](const Bnd_Box& member) { return member.IsOut(box); });
    };
    const auto fit = std::find_if(boxes.begin(), boxes.end(), apart);
    if (fit == boxes.end()) {
      batches.push_back({tool});
      boxes.push_back({box});
      continue;
    }
    batches[fit - boxes.begin()].push_back(tool);
    fit->push_back(box);
  }
  return batches;
}

// The parts of `target` against one batch of tools after another, each cut
// checked, and a batch whose cut fails the check cut tool by tool: the rest
// of each cut goes on, so no pair of tools is ever intersected, and the
// shared parts, each taken from what the tools before left, come side by
// side; or merged, when the shared part is wanted.
std::optional<Parts> partsToolByTool(const TopoDS_Shape& target, double targetVolume,
                                     const std::vector<TopoDS_Shape>& tools, Wanted wanted) {
  Parts gathered{target, TopoDS_Shape(), targetVolume};
  std::vector<TopoDS_Shape> shared;
  const auto cutBy = [&](const TopoDS_Shape& tool) {
    std::optional<Parts> parts = checkedParts(gathered.rest, gathered.restVolume, {tool}, 0.0, Wanted::kRest);
    if (!parts) return false;
    gathered.rest = parts->rest;
    gathered.restVolume = parts->restVolume;
    shared.push_back(parts->shared);
    return true;
  };
  for (const std::vector<TopoDS_Shape>& batch : batchesApart(tools)) {
    if (cutBy(batch.size() == 1 ? batch.front() : compoundOf(batch))) continue;
    if (batch.size() == 1 || !std::all_of(batch.begin(), batch.end(), cutBy)) return std::nullopt;
  }
  if (wanted == Wanted::kRest) {
    gathered.shared = compoundOf(shared);
    return gathered;
  }
  const std::optional<TopoDS_Shape> all = unionOf(shared, 0.0);
  if (!all) return std::nullopt;
  gathered.shared = *all;
  return gathered;
}

// The parts of `target` against `tools`, checked, by the first way that
// passes the check: one tool after another when the rest is wanted (a cut's
// cost then grows with the tools, not with their overlapping pairs), against
// their union, one tool after another when the shared part is wanted, and
// against their union with a fuzzy value. Tools apart from the target take no
// part.
std::optional<Parts> partsAgainst(const TopoDS_Shape& target, const std::vector<TopoDS_Shape>& allTools,
                                  Wanted wanted) {
  const std::vector<TopoDS_Shape> tools = toolsNear(target, allTools);
  const double targetVolume = volumeOf(target);
  if (tools.empty()) return Parts{target, compoundOf(std::vector<TopoDS_Shape>{}), targetVolume};
  if (wanted == Wanted::kRest)
    if (auto parts = partsToolByTool(target, targetVolume, tools, wanted)) return parts;
  if (wanted == Wanted::kShared || tools.size() > 1)
    if (auto parts = partsAgainstUnion(target, targetVolume, tools, 0.0, wanted)) return parts;
  if (wanted == Wanted::kShared && tools.size() > 1)
    if (auto parts = partsToolByTool(target, targetVolume, tools, wanted)) return parts;
  debugNote("boolean: trying a fuzzy value");
  return partsAgainstUnion(target, targetVolume, tools, kFallbackFuzzyValue, wanted);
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
        partsAgainst(body, std::vector<TopoDS_Shape>(tools.begin(), tools.end()), Wanted::kShared);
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
    const std::optional<Parts> parts = partsAgainst(target, tools, Wanted::kRest);
    if (!parts) return std::nullopt;
    return parts->rest;
  } catch (const Standard_Failure& failure) {
    debugNote(std::string("boolean: OCCT failed: ") + failure.GetMessageString());
    return std::nullopt;
  }
}

}  // namespace kernel
