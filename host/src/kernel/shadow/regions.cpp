// From image edges to the shadow: a face larger than every image is split by
// all of them, in a frame the images fix; each resulting region is covered
// when the line along the normal through a point inside it meets the body
// (cast on all cores); the covered regions are merged into maximal faces, and
// edges split where nothing meets them any longer are rejoined
// (shadow_rejoin).
#include "kernel/shadow/regions.h"

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <IntTools_Context.hxx>
#include <Precision.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <gp_Lin.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_XY.hxx>
#include <thread>

#include "kernel/debug_note.h"
#include "kernel/shadow/rejoin.h"
#include "kernel/surface_properties.h"

namespace kernel::shadow {
namespace {

// Fuzzy values (cm) the split is tried with, in turn: on some real parts the
// exact split built a face of negative area, or one with no point inside
// (around a vertex it grew to close a long tangent contact), which a fuzzy
// one did not.
constexpr double kFuzzyValues[] = {0.0, 1e-4, 1e-3};
// The large face reaches this far (cm) past the images' bounds; a covered
// region within half of it of the border touched the border.
constexpr double kBorderMargin = 1.0;
// The regions must tile the large face to within this fraction of its area
// (areas integrated along edges add up exactly: a gap is a region the split
// lost).
constexpr double kTilingMismatch = 1e-5;
// Regions narrower than this (cm, 1 micrometre; width taken as twice the
// area over the perimeter) are slivers between images that should coincide.
constexpr double kSliverWidth = 1e-4;
// Tolerance (cm) of the line cast through a region against the body: OCCT's
// confusion distance.
constexpr double kRayTolerance = 1e-7;
// Lines cast per thread at least: loading the body into an intersector costs
// about as much as a few casts.
constexpr std::size_t kRegionsPerThread = 16;
// Images whose vertices spread along their principal axes within this
// fraction of each other have no principal axis.
constexpr double kIsotropicSpread = 1e-9;

struct Rectangle {
  double uMin, uMax, vMin, vMax;
};

// The extent in plane coordinates of what `box` holds.
Rectangle planeBounds(const Bnd_Box& box, const PlaneProjection& projection) {
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  Rectangle bounds{RealLast(), RealFirst(), RealLast(), RealFirst()};
  for (double x : {x0, x1})
    for (double y : {y0, y1})
      for (double z : {z0, z1}) {
        const gp_Pnt corner(x, y, z);
        bounds.uMin = std::min(bounds.uMin, projection.u(corner));
        bounds.uMax = std::max(bounds.uMax, projection.u(corner));
        bounds.vMin = std::min(bounds.vMin, projection.v(corner));
        bounds.vMax = std::max(bounds.vMax, projection.v(corner));
      }
  return bounds;
}

// A copy of `face` without INTERNAL and EXTERNAL edges: images that end
// inside a region split nothing.
TopoDS_Face withoutDanglingEdges(const TopoDS_Face& face) {
  BRep_Builder builder;
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
  TopoDS_Face copy;
  builder.MakeFace(copy, surface, location, BRep_Tool::Tolerance(face));
  copy.Orientation(face.Orientation());
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  std::vector<TopoDS_Wire> wires{outer};
  for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next())
    if (!it.Current().IsSame(outer)) wires.push_back(TopoDS::Wire(it.Current()));
  for (const TopoDS_Wire& wire : wires) {
    TopoDS_Wire kept;
    builder.MakeWire(kept);
    bool any = false;
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next()) {
      const TopAbs_Orientation orientation = it.Current().Orientation();
      if (orientation == TopAbs_INTERNAL || orientation == TopAbs_EXTERNAL) continue;
      builder.Add(kept, it.Current());
      any = true;
    }
    if (!any) continue;
    // The explored edges carry the wire's own orientation already.
    kept.Closed(Standard_True);
    builder.Add(copy, kept);
  }
  return copy;
}

struct Region {
  TopoDS_Face face;  // without dangling edges
  double area;       // signed: negative when the face is folded over
  double perimeter;

  // Narrower than kSliverWidth (a region of no area counts as one too, and
  // one whose whole boundary is shorter).
  bool sliver() const { return perimeter < kSliverWidth || 2 * std::abs(area) < kSliverWidth * perimeter; }
  // Turned inside out, beyond what rounding does to a sliver.
  bool folded() const { return area < 0 && !sliver(); }
};

// The regions of `plane` cut out by the images with the given fuzzy value;
// none when the split fails, folds a region over or leaves a gap. Areas are
// integrated along the regions' edges, exact to rounding.
std::optional<std::vector<Region>> splitByImages(const TopoDS_Face& plane,
                                                 const std::vector<TopoDS_Edge>& images, double fuzzy) {
  TopTools_ListOfShape arguments;
  arguments.Append(plane);
  const double whole = planarFaceArea(plane);
  TopTools_ListOfShape tools;
  for (const TopoDS_Edge& image : images) tools.Append(image);
  BRepAlgoAPI_Splitter splitter;
  splitter.SetArguments(arguments);
  splitter.SetTools(tools);
  splitter.SetFuzzyValue(fuzzy);
  splitter.SetRunParallel(Standard_True);
  splitter.SetUseOBB(Standard_True);
  splitter.Build();
  if (splitter.HasErrors()) {
    debugNote("shadow: the split of the plane failed (fuzzy value " + std::to_string(fuzzy) + ")");
    return std::nullopt;
  }
  std::vector<Region> regions;
  double tiled = 0;
  int folded = 0;
  for (TopExp_Explorer it(splitter.Shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face face = withoutDanglingEdges(TopoDS::Face(it.Current()));
    GProp_GProps boundary;
    BRepGProp::LinearProperties(face, boundary);
    regions.push_back({face, planarFaceArea(face), boundary.Mass()});
    folded += regions.back().folded() ? 1 : 0;
    tiled += regions.back().area;
  }
  if (folded == 0 && std::abs(tiled - whole) <= kTilingMismatch * whole) return regions;
  debugNote("shadow: the split (fuzzy value " + std::to_string(fuzzy) + ") gave " + std::to_string(folded) +
            " regions folded over among " + std::to_string(regions.size()) + ", and they cover " +
            std::to_string(tiled) + " of " + std::to_string(whole) + " cm2");
  return std::nullopt;
}

// The lines cast through regions: from the regions' frame into the model's,
// and their direction there.
struct Lines {
  gp_Trsf toModel;
  gp_Dir along;
};

// Whether the line along the normal through a point inside each region meets
// the body, one answer per region (none where no point inside is found or the
// cast fails). The regions are shared out among threads, each with its own
// intersector: one cast costs a pass over the faces the line's box meets.
std::vector<std::optional<bool>> rayHits(const std::vector<TopoDS_Face>& regions, const TopoDS_Shape& shape,
                                         const Lines& lines) {
  std::vector<std::optional<bool>> hits(regions.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    IntCurvesFace_ShapeIntersector body;
    body.Load(shape, kRayTolerance);
    const Handle(IntTools_Context) context = new IntTools_Context();
    for (std::size_t i = next++; i < regions.size(); i = next++) {
      gp_Pnt inside;
      gp_Pnt2d inside2d;
      if (BOPTools_AlgoTools3D::PointInFace(regions[i], inside, inside2d, context) != 0) continue;
      body.Perform(gp_Lin(inside.Transformed(lines.toModel), lines.along), -Precision::Infinite(),
                   Precision::Infinite());
      if (body.IsDone()) hits[i] = body.NbPnt() > 0;
    }
  };
  const std::size_t threads =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, regions.size() / kRegionsPerThread + 1);
  std::vector<std::thread> workers;
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  return hits;
}

// Which regions the body covers. A region is covered when the line along the
// normal through a point inside it meets the body. A sliver (a region narrower
// than kSliverWidth, left between two images that should have coincided) is
// no feature of the part: it takes the coverage of a neighbour that is no
// sliver, so that it neither punches a hole nor sticks out.
std::optional<std::vector<char>> coverage(const std::vector<Region>& regions, const TopoDS_Shape& shape,
                                          const Lines& lines) {
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  std::vector<bool> sliver;
  for (const Region& region : regions) {
    builder.Add(all, region.face);
    sliver.push_back(region.sliver());
  }
  std::vector<TopoDS_Face> cast;
  for (std::size_t i = 0; i < regions.size(); ++i)
    if (!sliver[i]) cast.push_back(regions[i].face);
  const std::vector<std::optional<bool>> hits = rayHits(cast, shape, lines);
  std::vector<char> covered(regions.size(), 0);
  for (std::size_t i = 0, k = 0; i < regions.size(); ++i) {
    if (sliver[i]) continue;
    if (!hits[k]) {
      debugNote("shadow: no line could be cast through region " + std::to_string(i));
      return std::nullopt;
    }
    covered[i] = *hits[k++];
  }
  TopTools_IndexedMapOfShape faces;  // region i is face i + 1
  TopExp::MapShapes(all, TopAbs_FACE, faces);
  TopTools_IndexedDataMapOfShapeListOfShape facesAtEdge;
  TopExp::MapShapesAndAncestors(all, TopAbs_EDGE, TopAbs_FACE, facesAtEdge);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (!sliver[i]) continue;
    bool anyNeighbour = false;
    for (TopExp_Explorer it(regions[i].face, TopAbs_EDGE); it.More(); it.Next()) {
      for (const TopoDS_Shape& neighbour : facesAtEdge.FindFromKey(it.Current())) {
        const int j = faces.FindIndex(neighbour) - 1;
        if (j < 0 || sliver[j]) continue;
        anyNeighbour = true;
        covered[i] = covered[i] || covered[j];
      }
    }
    if (anyNeighbour) continue;
    const std::optional<bool> hit = rayHits({regions[i].face}, shape, lines).front();
    if (!hit) {
      debugNote("shadow: no line could be cast through sliver " + std::to_string(i));
      return std::nullopt;
    }
    covered[i] = *hit;
  }
  return covered;
}

gp_Pnt centroid(const TopoDS_Face& face) { return surfaceProperties(face).CentreOfMass(); }

// The covered regions, merged, of images lying in the plane of `projection`;
// lines are cast through them as `lines` says.
std::optional<TopoDS_Shape> mergedCoveredRegions(const std::vector<TopoDS_Edge>& images,
                                                 const TopoDS_Shape& shape, const PlaneProjection& projection,
                                                 const Lines& lines) {
  BRep_Builder builder;

  Bnd_Box imageBox;
  for (const TopoDS_Edge& image : images) BRepBndLib::Add(image, imageBox);
  const Rectangle bounds = planeBounds(imageBox, projection);
  const Rectangle border{bounds.uMin - kBorderMargin, bounds.uMax + kBorderMargin,
                         bounds.vMin - kBorderMargin, bounds.vMax + kBorderMargin};
  const TopoDS_Face plane =
      BRepBuilderAPI_MakeFace(gp_Pln(projection.frame()), border.uMin, border.uMax, border.vMin, border.vMax);
  // Each fuzzy value in turn, until one gives sound regions that can all be
  // classified.
  const DebugClock clock;
  std::optional<std::vector<Region>> regions;
  std::optional<std::vector<char>> covered;
  for (double fuzzy : kFuzzyValues) {
    regions = splitByImages(plane, images, fuzzy);
    if (!regions) continue;
    clock.note("shadow: split into " + std::to_string(regions->size()) + " regions");
    covered = coverage(*regions, shape, lines);
    if (covered) break;
  }
  if (!covered) return std::nullopt;
  clock.note("shadow: coverage");

  TopoDS_Compound coveredFaces;
  builder.MakeCompound(coveredFaces);
  for (std::size_t i = 0; i < regions->size(); ++i) {
    if (!(*covered)[i]) continue;
    const TopoDS_Face& region = (*regions)[i].face;
    Bnd_Box box;
    BRepBndLib::Add(region, box);
    const Rectangle reach = planeBounds(box, projection);
    if (reach.uMin < border.uMin + kBorderMargin / 2 || reach.uMax > border.uMax - kBorderMargin / 2 ||
        reach.vMin < border.vMin + kBorderMargin / 2 || reach.vMax > border.vMax - kBorderMargin / 2) {
      debugNote("shadow: covered region " + std::to_string(i) + " area " +
                std::to_string((*regions)[i].area) + " reaches the border");
      return std::nullopt;
    }
    builder.Add(coveredFaces, region);
  }

  ShapeUpgrade_UnifySameDomain unify(coveredFaces, Standard_False, Standard_True, Standard_False);
  unify.Build();
  TopTools_IndexedDataMapOfShapeListOfShape edgesAtVertex;
  TopExp::MapShapesAndUniqueAncestors(unify.Shape(), TopAbs_VERTEX, TopAbs_EDGE, edgesAtVertex);
  TopoDS_Compound merged;
  builder.MakeCompound(merged);
  for (TopExp_Explorer it(unify.Shape(), TopAbs_FACE); it.More(); it.Next())
    builder.Add(merged, rejoinedPieces(TopoDS::Face(it.Current()), edgesAtVertex));
  return merged;
}

// A frame of the plane that the images themselves fix: at the centroid of
// their vertices, its x axis along their principal axis (the way the odd
// third moment points), the plane's own when they are spread alike every way.
gp_Ax3 imagesOwnFrame(const std::vector<TopoDS_Edge>& images, const PlaneProjection& projection) {
  TopTools_IndexedMapOfShape vertices;
  for (const TopoDS_Edge& image : images) TopExp::MapShapes(image, TopAbs_VERTEX, vertices);
  std::vector<gp_XY> points;
  gp_XY centre(0, 0);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
    points.emplace_back(projection.u(p), projection.v(p));
    centre += points.back();
  }
  centre /= std::max<std::size_t>(points.size(), 1);
  double uu = 0, vv = 0, uv = 0;
  for (const gp_XY& p : points) {
    const gp_XY d = p - centre;
    uu += d.X() * d.X();
    vv += d.Y() * d.Y();
    uv += d.X() * d.Y();
  }
  const gp_Ax3& frame = projection.frame();
  const gp_Vec x(frame.XDirection()), y(frame.YDirection());
  double angle = 0;
  if (std::hypot(uu - vv, 2 * uv) > kIsotropicSpread * (uu + vv)) angle = 0.5 * std::atan2(2 * uv, uu - vv);
  gp_Vec axis = x * std::cos(angle) + y * std::sin(angle);
  double third = 0;
  for (const gp_XY& p : points) {
    const double along = (p - centre).X() * std::cos(angle) + (p - centre).Y() * std::sin(angle);
    third += along * along * along;
  }
  if (third < 0) axis.Reverse();
  const gp_Pnt origin = frame.Location().Translated(x * centre.X() + y * centre.Y());
  return gp_Ax3(origin, frame.Direction(), gp_Dir(axis));
}

}  // namespace

// The regions are found in a frame the images fix, not the plane's: OCCT's
// split works on boxes and parameters tied to the axes it is given, and
// answers differently when they turn.
std::optional<TopoDS_Compound> coveredRegions(const std::vector<TopoDS_Edge>& images,
                                              const TopoDS_Shape& shape, const PlaneProjection& projection) {
  BRep_Builder builder;
  TopoDS_Compound shadow;
  builder.MakeCompound(shadow);
  if (images.empty()) return shadow;

  gp_Trsf toOwn;
  toOwn.SetTransformation(imagesOwnFrame(images, projection));
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (const TopoDS_Edge& image : images) builder.Add(all, image);
  std::vector<TopoDS_Edge> moved;
  const TopoDS_Shape inOwnFrame = BRepBuilderAPI_Transform(all, toOwn, Standard_True).Shape();
  for (TopoDS_Iterator it(inOwnFrame); it.More(); it.Next()) moved.push_back(TopoDS::Edge(it.Value()));
  const std::optional<TopoDS_Shape> merged = mergedCoveredRegions(
      moved, shape, PlaneProjection(gp_Pln(gp::XOY())), Lines{toOwn.Inverted(), projection.normal()});
  if (!merged) return std::nullopt;

  std::vector<std::pair<gp_Pnt, TopoDS_Face>> ordered;
  const TopoDS_Shape back = BRepBuilderAPI_Transform(*merged, toOwn.Inverted(), Standard_True).Shape();
  for (TopExp_Explorer it(back, TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face& face = TopoDS::Face(it.Current());
    if (!BRepCheck_Analyzer(face).IsValid()) {
      debugNote("shadow: a merged face of the covered regions is not valid");
      return std::nullopt;
    }
    ordered.emplace_back(centroid(face), face);
  }
  std::sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
    const double ua = projection.u(a.first), ub = projection.u(b.first);
    if (ua != ub) return ua < ub;
    return projection.v(a.first) < projection.v(b.first);
  });
  for (const auto& [centre, face] : ordered) builder.Add(shadow, face);
  return shadow;
}

}  // namespace kernel::shadow
