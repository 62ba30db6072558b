// Bodies, faces, edges and vertices over OCCT shapes.
#include <adsk/core/Point3D.h>

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IntTools_Context.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

#include "core/curve_geometry.h"
#include "core/faults.h"
#include "core/occt_convert.h"
#include "core/surface_geometry.h"
#include "design/brep_impl.h"
#include "design/design_impl.h"
#include "kernel/surface_properties.h"

namespace adsk {
namespace detail {
namespace {

using FacesCollection = ListCollection<fusion::BRepFaces, fusion::BRepFace>;
using EdgesCollection = ListCollection<fusion::BRepEdges, fusion::BRepEdge>;
using VerticesCollection = ListCollection<fusion::BRepVertices, fusion::BRepVertex>;

// OCCT closes periodic faces with seam edges and collapses poles into
// degenerate edges; the host's bodies have neither (a sphere has no edge).
bool isModellingArtefact(const TopoDS_Edge& edge, const TopoDS_Face& face) {
  // A seam is an edge with two parameter curves on the same face, so the test needs the face as
  // well as the edge. On a plain cylinder it drops the side's seam and leaves the two circles.
  return BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face);
}

}  // namespace

core::Ptr<core::Point3D> BRepFaceImpl::pointOnFace() const {
  if (!isValid() || faultInjected("BRepFace::pointOnFace")) return nullptr;
  gp_Pnt point;
  gp_Pnt2d parameters;
  Handle(IntTools_Context) context = new IntTools_Context();
  // A result other than zero means that no inner point was found.
  if (BOPTools_AlgoTools3D::PointInFace(shape_, point, parameters, context) != 0) return nullptr;
  return toPoint3D(point);
}

core::Ptr<core::SurfaceEvaluator> BRepFaceImpl::evaluator() const {
  if (!isValid() || faultInjected("BRepFace::evaluator")) return nullptr;
  return makeFaceEvaluator(shape_);
}

core::Ptr<core::Surface> BRepFaceImpl::geometry() const {
  if (!isValid()) return nullptr;
  return makeSurface(shape_);
}

// An invalid face answers 0.0, so a caller who must tell that from a real area has to ask
// isValid() first.
double BRepFaceImpl::area() const {
  if (!isValid()) return 0.0;
  return kernel::surfaceArea(shape_);
}

core::Ptr<core::Point3D> BRepFaceImpl::centroid() const {
  if (!isValid()) return nullptr;
  // The centre of mass need not lie on the face: for a flat ring it is in the middle of the hole.
  // pointOnFace() is the one to use for a point on the material.
  return toPoint3D(kernel::surfaceProperties(shape_).CentreOfMass());
}

core::Ptr<core::Point3D> BRepVertexImpl::geometry() const {
  if (!isValid() || faultInjected("BRepVertex::geometry")) return nullptr;
  return toPoint3D(BRep_Tool::Pnt(shape_));
}

core::Ptr<fusion::BRepVertex> BRepEdgeImpl::startVertex() const {
  if (!isValid() || faultInjected("BRepEdge::startVertex")) return nullptr;
  // With CumOri set, the edge's orientation counts, so a reversed edge starts at the far end of
  // its curve, in step with geometry(). Going through vertexOf() gives edges that meet at a corner
  // the same vertex object.
  return body_->vertexOf(TopExp::FirstVertex(shape_, /*CumOri=*/true));
}

core::Ptr<fusion::BRepVertex> BRepEdgeImpl::endVertex() const {
  if (!isValid() || faultInjected("BRepEdge::endVertex")) return nullptr;
  return body_->vertexOf(TopExp::LastVertex(shape_, /*CumOri=*/true));
}

core::Ptr<core::Curve3D> BRepEdgeImpl::geometry() const {
  // A degenerate edge has no curve in space, only one in the parameters of its face.
  if (!isValid() || BRep_Tool::Degenerated(shape_)) return nullptr;
  double first = 0.0, last = 0.0;
  Handle(Geom_Curve) curve = BRep_Tool::Curve(shape_, first, last);
  if (curve.IsNull()) return nullptr;
  // The host's edge curve runs from the start vertex to the end vertex.
  if (shape_.Orientation() == TopAbs_REVERSED) {
    // Reversed() makes a new curve. The stored one may be shared with other shapes and must keep
    // its direction.
    curve = curve->Reversed();
    // The range swaps ends as well as changing value: on a line, where u becomes -u, the range 2
    // to 5 becomes -5 to -2. The new first value waits in a local because the next line still
    // needs the old one.
    const double reversedFirst = curve->ReversedParameter(last);
    last = curve->ReversedParameter(first);
    first = reversedFirst;
  }
  return makeCurve3D(curve, first, last);
}

double BRepEdgeImpl::length() const {
  if (!isValid()) return 0.0;
  GProp_GProps properties;
  BRepGProp::LinearProperties(shape_, properties);
  // With the default unit density, the mass of an edge is its length.
  return properties.Mass();
}

BRepBodyImpl::BRepBodyImpl(ComponentImpl* component, TopoDS_Shape shape, std::string name)
    : component_(component), shape_(std::move(shape)), name_(std::move(name)) {}

// Entities hold a plain pointer to this body and may outlive it, so they must be detached before
// it goes.
BRepBodyImpl::~BRepBodyImpl() { releaseTopology(); }

bool BRepBodyImpl::name(const std::string& value) {
  if (!isValid()) return false;
  name_ = value;
  return true;
}

bool BRepBodyImpl::isLightBulbOn(bool value) {
  if (!isValid() || faultInjected("BRepBody::isLightBulbOn")) return false;
  lightBulbOn_ = value;
  return true;
}

core::Ptr<fusion::BRepFaces> BRepBodyImpl::faces() const {
  if (!isValid()) return nullptr;
  // The lists are filled only here; without this call a fresh body would hand out an empty
  // collection.
  buildTopology();
  return make<FacesCollection>(faces_);
}

core::Ptr<fusion::BRepEdges> BRepBodyImpl::edges() const {
  if (!isValid() || faultInjected("BRepBody::edges")) return nullptr;
  buildTopology();
  return make<EdgesCollection>(edges_, "BRepEdges::item");
}

core::Ptr<fusion::BRepVertices> BRepBodyImpl::vertices() const {
  if (!isValid()) return nullptr;
  buildTopology();
  return make<VerticesCollection>(vertices_);
}

double BRepBodyImpl::volume() const {
  if (!isValid()) return 0.0;
  return kernel::solidVolume(shape_);
}

core::Ptr<fusion::Component> BRepBodyImpl::parentComponent() const {
  return core::Ptr<fusion::Component>(component_);
}

core::Ptr<fusion::BRepBody> BRepBodyImpl::copyToComponent(const core::Ptr<core::Base>& target) {
  auto* component = dynamic_cast<ComponentImpl*>(target.get());
  if (!isValid() || !component || faultInjected("BRepBody::copyToComponent")) return nullptr;
  // A copy of its own, so that booleans never meet the original's topology.
  return component->addBody(BRepBuilderAPI_Copy(shape_).Shape());
}

bool BRepBodyImpl::deleteMe() {
  if (!isValid() || faultInjected("BRepBody::deleteMe")) return false;
  // Keep this object alive while the component lets go of it.
  core::Ptr<fusion::BRepBody> self(this);
  component_->removeBody(this);
  // This comes after removeBody() because it clears component_, through which that call is made.
  // From then on isValid() is false, so a second deleteMe() is refused.
  detachFromComponent();
  return true;
}

// The body object itself stays valid, with its name and visibility; only its entities are renewed,
// and not until someone next asks for them.
void BRepBodyImpl::replaceShape(const TopoDS_Shape& shape) {
  releaseTopology();
  shape_ = shape;
}

// The shape is kept, but the public operations that check isValid() now refuse.
void BRepBodyImpl::detachFromComponent() {
  releaseTopology();
  component_ = nullptr;
}

core::Ptr<fusion::BRepVertex> BRepBodyImpl::vertexOf(const TopoDS_Vertex& vertex) const {
  buildTopology();
  // IsSame ignores orientation. That matters because the vertex arrives oriented as the end of an
  // edge, while the list holds the orientation in which the vertex was first met.
  for (const core::Ptr<fusion::BRepVertex>& candidate : *vertices_)
    if (static_cast<const BRepVertexImpl*>(candidate.get())->shape().IsSame(vertex)) return candidate;
  return nullptr;
}

void BRepBodyImpl::buildTopology() const {
  if (topologyBuilt_) return;
  topologyBuilt_ = true;
  auto* self = const_cast<BRepBodyImpl*>(this);
  // The map holds each shape once, whatever its orientation, in the order it is met. A box has 24
  // uses of edges by its faces but gets 12 edge objects.
  TopTools_IndexedMapOfShape map;
  TopTools_MapOfShape artefacts;  // seams and degenerate edges, left out
  TopExp::MapShapes(shape_, TopAbs_FACE, map);
  // OCCT's indexed maps count from 1, so the last index is Extent() itself.
  for (int i = 1; i <= map.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(map(i));
    faces_->push_back(make<BRepFaceImpl>(self, face));
    // Artefacts can be recognised only while the face is at hand, so this pass must be complete
    // before the edge loop below filters by it.
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
      if (isModellingArtefact(TopoDS::Edge(it.Current()), face)) artefacts.Add(it.Current());
  }
  map.Clear();
  TopExp::MapShapes(shape_, TopAbs_EDGE, map);
  for (int i = 1; i <= map.Extent(); ++i)
    if (!artefacts.Contains(map(i))) edges_->push_back(make<BRepEdgeImpl>(self, TopoDS::Edge(map(i))));
  // MapShapes adds to what the map already holds; without clearing, the loop below would meet
  // edges and try to cast them to vertices.
  map.Clear();
  TopExp::MapShapes(shape_, TopAbs_VERTEX, map);
  for (int i = 1; i <= map.Extent(); ++i)
    vertices_->push_back(make<BRepVertexImpl>(self, TopoDS::Vertex(map(i))));
}

// Entities handed out before stay with their holders but answer invalid;
// collections handed out before keep listing them.
void BRepBodyImpl::releaseTopology() {
  // Detaching must come before the lists are replaced, since they are the body's only way to reach
  // its entities.
  for (auto& face : *faces_) static_cast<BRepFaceImpl*>(face.get())->detach();
  for (auto& edge : *edges_) static_cast<BRepEdgeImpl*>(edge.get())->detach();
  for (auto& vertex : *vertices_) static_cast<BRepVertexImpl*>(vertex.get())->detach();
  // New lists are made instead of emptying the old ones, which collections handed out earlier
  // still share.
  faces_ = makeSharedList<fusion::BRepFace>();
  edges_ = makeSharedList<fusion::BRepEdge>();
  vertices_ = makeSharedList<fusion::BRepVertex>();
  // The next request then builds entities from whatever shape_ holds at that time.
  topologyBuilt_ = false;
}

}  // namespace detail
}  // namespace adsk
