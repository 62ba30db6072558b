// The shadow of a body: the images of all its edges and of the outlines of its
// curved faces divide the plane into regions, and the shadow is the union of
// the regions the body covers.
#include "kernel/shadow/shadow.h"

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <string>
#include <vector>

#include "kernel/debug_note.h"
#include "kernel/shadow/image.h"
#include "kernel/shadow/outline.h"
#include "kernel/shadow/regions.h"

namespace kernel {
namespace {

// Images of these go first (after the walls): a free-form image lying on the
// line or circle of one of them takes it over.
bool onLineOrConic(const TopoDS_Edge& edge) {
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return false;
  const GeomAbs_CurveType type = GeomAdaptor_Curve(curve).GetType();
  return type == GeomAbs_Line || type == GeomAbs_Circle || type == GeomAbs_Ellipse;
}

}  // namespace

std::optional<TopoDS_Compound> projectShadow(const TopoDS_Shape& shape, const gp_Pln& plane) {
  try {
    const DebugClock clock;
    const shadow::PlaneProjection projection(plane);
    const std::optional<std::vector<TopoDS_Edge>> outlines = shadow::outlines(shape, projection);
    if (!outlines) {
      debugNote("shadow: a curved face's boundary could not be read to trim its outlines");
      return std::nullopt;
    }
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    std::vector<TopoDS_Edge> sources;
    for (int i = 1; i <= edges.Extent(); ++i) sources.push_back(TopoDS::Edge(edges(i)));
    sources.insert(sources.end(), outlines->begin(), outlines->end());
    std::stable_partition(sources.begin(), sources.end(), onLineOrConic);

    shadow::EdgeImages images(projection);
    images.addWalls(shape);
    for (const TopoDS_Edge& source : sources)
      if (!images.add(source)) {
        debugNote("shadow: an edge has no curve whose image can be made");
        return std::nullopt;
      }
    const std::vector<TopoDS_Edge> imageEdges = images.makeEdges();
    clock.note("shadow: " + std::to_string(imageEdges.size()) + " images of edges and outlines");
    return shadow::coveredRegions(imageEdges, shape, projection);
  } catch (const Standard_Failure& failure) {
    debugNote(std::string("shadow: OCCT failed: ") + failure.GetMessageString());
    return std::nullopt;
  }
}

}  // namespace kernel
