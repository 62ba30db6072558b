// Exact images of edges under the orthographic projection onto the shadow's
// plane, as edges lying in that plane.
//
// Images share vertices wherever they end at the same point (the images of one
// source vertex are one vertex; so are coinciding ends of different sources),
// carry their source edge's tolerance, and an image that repeats an earlier
// one between the same vertices is dropped: the top and bottom edges of every
// wall parallel to the normal project onto each other.
#pragma once

#include "kernel/shadow_projection.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <map>
#include <utility>
#include <vector>

namespace kernel::shadow {

class EdgeImages {
 public:
  explicit EdgeImages(const PlaneProjection& projection) : projection_(projection) {}

  // Adds the image of `edge`: nothing when it collapses to a point (an edge
  // along the normal), else one or more edges. False when the edge has no 3D
  // curve to project, or a curve the projection cannot handle.
  bool add(const TopoDS_Edge& edge);

  // The distinct image edges, in the order they were made.
  const std::vector<TopoDS_Edge>& edges() const { return edges_; }

 private:
  // Indices into vertices_.
  int vertexAt(const gp_Pnt& point, double tolerance);
  int endVertex(const gp_Pnt& end, int first, int last, double tolerance);
  void addImage(const ImageCurve& image, int first, int last, double tolerance);
  bool repeatsEarlierImage(const TopoDS_Edge& image, int startIndex, int endIndex) const;

  PlaneProjection projection_;
  std::vector<TopoDS_Vertex> vertices_;
  // Image vertices by the grid cell (in plane coordinates) that holds them.
  std::map<std::pair<long long, long long>, std::vector<int>> vertexCells_;
  std::vector<TopoDS_Edge> edges_;
  // Image edges by their pair of vertex indices (smaller first).
  std::map<std::pair<int, int>, std::vector<int>> edgesByEnds_;
};

}  // namespace kernel::shadow
