// The shadow of a body: the images of all its edges and of the outlines of its
// curved faces divide the plane into regions, and the shadow is the union of
// the regions the body covers.
#include "kernel/shadow.h"

#include "kernel/shadow_image.h"
#include "kernel/shadow_outline.h"
#include "kernel/shadow_regions.h"

#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

namespace kernel {

std::optional<TopoDS_Compound> projectShadow(const TopoDS_Shape& shape, const gp_Pln& plane) {
  try {
    const shadow::PlaneProjection projection(plane);
    shadow::EdgeImages images(projection);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i)
      if (!images.add(TopoDS::Edge(edges(i)))) return std::nullopt;
    const std::optional<std::vector<TopoDS_Edge>> outlines = shadow::outlines(shape, projection);
    if (!outlines) return std::nullopt;
    for (const TopoDS_Edge& outline : *outlines)
      if (!images.add(outline)) return std::nullopt;
    return shadow::coveredRegions(images.edges(), shape, projection);
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

}  // namespace kernel
