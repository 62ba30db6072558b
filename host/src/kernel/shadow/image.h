// Exact images of edges under the orthographic projection onto the shadow's
// plane, as edges lying in that plane.
//
// Images share vertices wherever they end at the same point (the images of one
// source vertex are one vertex; so are coinciding ends of different sources,
// and the two ends of an edge whose image collapses to a point, however far
// apart within the collapse), carry their source edge's tolerance, and an
// image that repeats an earlier one between the same vertices is dropped: the
// top and bottom edges of every wall parallel to the normal project onto each
// other. A free-form image that lies on the line or circle of an earlier
// image, or of a wall seen edge-on, takes that curve over exactly, so that
// pieces of one circle are one circle: add the walls first, then the edges
// whose curves are lines and conics.
#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <map>
#include <utility>
#include <vector>

#include "kernel/shadow/projection.h"

namespace kernel::shadow {

class EdgeImages {
 public:
  explicit EdgeImages(const PlaneProjection& projection) : projection_(projection) {}

  // Records the lines and circles that the faces of `shape` seen edge-on (a
  // plane or a cylinder along the normal) project onto: every curve on such a
  // face has its image on that line or circle.
  void addWalls(const TopoDS_Shape& shape);

  // Adds the image of `edge`: nothing when it collapses to a point (an edge
  // along the normal, or one whose image is shorter than kCollapsedImage; its
  // ends' images become one vertex), else one or more edges. False when the
  // edge has no 3D curve to project, or a curve the projection cannot handle.
  bool add(const TopoDS_Edge& edge);

  // The distinct image edges, in the order their images were added, made
  // once every image is in.
  std::vector<TopoDS_Edge> makeEdges() const;

 private:
  // A piece of an image between two image vertices (indices into vertices_).
  struct Image {
    ImageCurve piece;
    int start;
    int end;
    double tolerance;
  };

  // Indices into vertices_; each is its own representative unless joined.
  int vertexAt(const gp_Pnt& point, double tolerance);
  int representative(int index) const;
  void join(int kept, int absorbed);
  int endVertex(const gp_Pnt& end, int first, int last, double tolerance);
  void addImage(const ImageCurve& image, int first, int last, double tolerance);
  ImageCurve onKnownCurve(const ImageCurve& piece, double tolerance, double& deviation) const;
  void remember(const ImageCurve& piece);

  PlaneProjection projection_;
  std::vector<TopoDS_Vertex> vertices_;
  // The vertex each one was joined into (itself when none).
  std::vector<int> joinedInto_;
  // Image vertices by the grid cell (in plane coordinates) that holds them.
  std::map<std::pair<long long, long long>, std::vector<int>> vertexCells_;
  std::vector<Image> images_;
  // The lines and circles of the walls and of the images so far.
  std::vector<gp_Lin> lines_;
  std::vector<gp_Circ> circles_;
};

}  // namespace kernel::shadow
