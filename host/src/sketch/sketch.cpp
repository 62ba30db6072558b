// Sketches: placement on planes and faces, the sketch/model mapping, and the
// points and curves a sketch holds.
#include <adsk/core/Matrix3D.h>
#include <adsk/core/Point3D.h>
#include <adsk/fusion/Profile.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Conic.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <cmath>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "design/design_impl.h"
#include "design/plane_frame.h"
#include "host/timeline_watch_impl.h"
#include "sketch/profile_impl.h"
#include "sketch/sketch_curve_geometry.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace detail {
namespace {

// Edge ends closer than this (cm) are one sketch point: the ends of
// neighbouring curves of one loop, whether or not their edges share the
// vertex object.
constexpr double kSharedPointTolerance = 1e-7;

// Holds the sketch by counted pointer, so a caller's collection keeps it in memory even after it
// left the design; that is why add() asks isValid() first.
class SketchPointsImpl : public ListCollection<fusion::SketchPoints, fusion::SketchPoint> {
 public:
  // Base classes are initialised before members, so the list is read from the sketch before the
  // pointer is moved away.
  explicit SketchPointsImpl(core::Ptr<SketchImpl> sketch)
      : ListCollection(sketch->pointList()), sketch_(std::move(sketch)) {}
  core::Ptr<fusion::SketchPoint> add(const core::Ptr<core::Point3D>& point) override {
    if (!sketch_->isValid() || faultInjected("SketchPoints::add")) return nullptr;
    std::optional<gp_Pnt> position = sketch_->positionOf(point);
    return position ? sketch_->addPoint(*position) : nullptr;
  }

 private:
  core::Ptr<SketchImpl> sketch_;
};

// Transformed() gives back a copy typed as plain geometry, hence the cast; the curve passed in
// stays where it was.
Handle(Geom_Curve) transformed(const Handle(Geom_Curve) & curve, const gp_Trsf& transform) {
  return Handle(Geom_Curve)::DownCast(curve->Transformed(transform));
}

// The sketch-coordinate geometry of a model-space edge, as the sketch keeps
// it: the curve under any trimming, free-form curves as fixed splines.
std::optional<CurveGeometry> sketchGeometryOf(const TopoDS_Edge& edge, const gp_Trsf& modelToSketch) {
  CurveGeometry geometry;
  // The edge's range goes straight into the geometry. A trimmed curve shares the parameters of its
  // basis curve, so this range still marks the same stretch once the trimming is taken off below.
  Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, geometry.first, geometry.last);
  // An edge can lack a 3D curve, as a degenerated one does; addModelEdges() then refuses the whole
  // set.
  if (curve.IsNull()) return std::nullopt;
  while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) curve = trimmed->BasisCurve();
  geometry.curve = transformed(curve, modelToSketch);
  if (kindOfGeometry(geometry) == SketchCurveKind::FixedSpline) return fixedSplineGeometry(geometry);
  return geometry;
}

}  // namespace

// Curves, points and profiles outlive the sketch in callers' handles: cut
// them loose.
SketchImpl::~SketchImpl() {
  // A failed dynamic cast to a reference throws, so each curve in the list must carry
  // SketchCurveData.
  for (auto& curve : *curves_) dynamic_cast<SketchCurveData&>(*curve).detach();
  for (auto& point : *points_) static_cast<SketchPointImpl&>(*point).detach();
  for (auto& profile : *profiles_) static_cast<ProfileImpl&>(*profile).detach();
}

// Takes the value as it comes, with no check for an empty or repeated name, and reports it to the
// timeline once it is stored.
bool SketchImpl::name(const std::string& value) {
  if (!isValid()) return false;
  name_ = value;
  reportToTimeline("Sketch", name_);
  return true;
}

core::Ptr<core::Matrix3D> SketchImpl::transform() const {
  if (!isValid() || faultInjected("Sketch::transform")) return nullptr;
  return frameToModel(frame_);
}

// Nothing is projected: a model point off the sketch plane keeps its height as z, and positionOf()
// then refuses it if that is beyond the tolerance.
core::Ptr<core::Point3D> SketchImpl::modelToSketchSpace(
    const core::Ptr<core::Point3D>& modelCoordinate) const {
  if (!isValid() || !modelCoordinate || faultInjected("Sketch::modelToSketchSpace")) return nullptr;
  return toPoint3D(toPnt(*modelCoordinate).Transformed(sketchToModel().Inverted()));
}

core::Ptr<core::Point3D> SketchImpl::sketchToModelSpace(
    const core::Ptr<core::Point3D>& sketchCoordinate) const {
  if (!isValid() || !sketchCoordinate || faultInjected("Sketch::sketchToModelSpace")) return nullptr;
  return toPoint3D(toPnt(*sketchCoordinate).Transformed(sketchToModel()));
}

// The collection adds curves to the sketch, so it needs a non-const pointer although this getter
// is const. sketchPoints() does the same.
core::Ptr<fusion::SketchCurves> SketchImpl::sketchCurves() const {
  if (!isValid() || faultInjected("Sketch::sketchCurves")) return nullptr;
  return makeSketchCurves(core::Ptr<SketchImpl>(const_cast<SketchImpl*>(this)));
}

core::Ptr<fusion::SketchPoints> SketchImpl::sketchPoints() const {
  if (!isValid() || faultInjected("Sketch::sketchPoints")) return nullptr;
  return make<SketchPointsImpl>(core::Ptr<SketchImpl>(const_cast<SketchImpl*>(this)));
}

bool SketchImpl::deleteMe() {
  if (!isValid() || faultInjected("Sketch::deleteMe")) return false;
  // The component's list may hold the last reference. Without this one the sketch could be
  // destroyed inside removeSketch(), and clearing component_ afterwards would write to freed
  // memory.
  core::Ptr<fusion::Sketch> self(this);
  component_->removeSketch(this);
  component_ = nullptr;
  return true;
}

gp_Trsf SketchImpl::sketchToModel() const { return frameToModelTrsf(frame_); }

// Takes either a sketch point, which must belong to this sketch and still be valid, or a plain
// point in sketch coordinates. A plain point may be off the plane by the tolerance and is then
// flattened to z = 0. Changes nothing, so adders can use it to check their arguments before they
// make points.
std::optional<gp_Pnt> SketchImpl::positionOf(const core::Ptr<core::Base>& point) const {
  if (SketchPointImpl* sketchPoint = sketchPointOf(point))
    return sketchPoint->sketch() == this && sketchPoint->isValid()
               ? std::optional<gp_Pnt>(sketchPoint->position())
               : std::nullopt;
  core::Ptr<core::Point3D> position(point);
  if (!position || std::abs(position->z()) > kOnSketchPlaneTolerance) return std::nullopt;
  return gp_Pnt(position->x(), position->y(), 0.0);
}

// A point of this sketch comes back as itself, which is how two curves come to share an end. A
// plain point makes a new sketch point on each call, even where one already lies.
core::Ptr<fusion::SketchPoint> SketchImpl::pointFor(const core::Ptr<core::Base>& point) {
  if (SketchPointImpl* sketchPoint = sketchPointOf(point))
    return sketchPoint->sketch() == this ? core::Ptr<fusion::SketchPoint>(sketchPoint) : nullptr;
  std::optional<gp_Pnt> position = positionOf(point);
  return position ? addPoint(*position) : nullptr;
}

core::Ptr<fusion::SketchPoint> SketchImpl::addPoint(const gp_Pnt& position) {
  core::Ptr<fusion::SketchPoint> point = make<SketchPointImpl>(this, position);
  points_->push_back(point);
  return point;
}

// start and end belong to the geometry's first and last parameters, in that order. Storing the
// curve puts the sketch's present profiles out of date.
core::Ptr<fusion::SketchCurve> SketchImpl::addCurve(SketchCurveKind kind, CurveGeometry geometry,
                                                    core::Ptr<fusion::SketchPoint> start,
                                                    core::Ptr<fusion::SketchPoint> end) {
  Handle(Geom_Conic) conic = Handle(Geom_Conic)::DownCast(geometry.curve);
  // Conics are kept counter-clockwise as seen from the sketch's +z. Reversing mirrors the range:
  // on a circle u becomes 2*pi - u, so 0.5 to 2 turns into 4.28 to 5.78. What was the last end is
  // now the first, hence the swap of the points.
  if (!conic.IsNull() && conic->Axis().Direction().Z() < 0) {
    // Saved because geometry.first is overwritten before the new last is worked out from it.
    const double first = geometry.first;
    geometry.curve = geometry.curve->Reversed();
    geometry.first = geometry.curve->ReversedParameter(geometry.last);
    geometry.last = geometry.curve->ReversedParameter(first);
    std::swap(start, end);
  }
  if (!hasEndPoints(kind)) start = end = nullptr;
  core::Ptr<fusion::SketchCurve> curve = makeSketchCurve(kind, this, std::move(geometry), start, end);
  curves_->push_back(curve);
  curvesChanged();
  return curve;
}

// Geometry first, for every edge, so that an edge the sketch can't hold
// leaves the sketch unchanged. Then the joints: edge ends at one vertex
// position share a sketch point. The edges of a loop meet within their
// vertex tolerance, not exactly, so each joint is placed at the end of a
// curve that can't move its ends (an arc, say) where one meets there, else at
// the vertex, and lines and fixed splines are made to end exactly there.
std::optional<std::vector<core::Ptr<fusion::SketchCurve>>> SketchImpl::addModelEdges(
    const std::vector<TopoDS_Edge>& edges) {
  const gp_Trsf modelToSketch = sketchToModel().Inverted();
  std::vector<CurveGeometry> geometries;
  std::vector<SketchCurveKind> kinds;
  for (const TopoDS_Edge& edge : edges) {
    std::optional<CurveGeometry> geometry = sketchGeometryOf(edge, modelToSketch);
    if (!geometry) return std::nullopt;
    geometries.push_back(*geometry);
    kinds.push_back(kindOfGeometry(*geometry));
  }
  // Drops z, so that joints lie exactly in the sketch plane, as positionOf() leaves plain points.
  auto onPlane = [](gp_Pnt p) {
    p.SetZ(0.0);
    return p;
  };
  // One meeting place of edge ends. vertex is the first position found there and the one later
  // ends are compared with; point stays null until every edge has been looked at.
  struct Joint {
    gp_Pnt vertex;
    std::optional<gp_Pnt> fixedEnd;
    core::Ptr<fusion::SketchPoint> point;
  };
  std::vector<Joint> joints;
  // Finds or makes the joint and returns its index, since a reference would dangle when the vector
  // grows. Comparing with the first vertex keeps matches from chaining: with vertices at 0, 0.8e-7
  // and 1.6e-7 the second joins the first, the third starts a new joint.
  auto jointAt = [&](const TopoDS_Vertex& vertex) {
    const gp_Pnt position = onPlane(BRep_Tool::Pnt(vertex).Transformed(modelToSketch));
    for (size_t j = 0; j < joints.size(); ++j)
      if (joints[j].vertex.Distance(position) <= kSharedPointTolerance) return j;
    joints.push_back({position, std::nullopt, nullptr});
    return joints.size() - 1;
  };
  // Joint indices per edge. An edge without end points keeps the default pair, which the last loop
  // skips.
  std::vector<std::pair<size_t, size_t>> ends(edges.size());
  for (size_t i = 0; i < edges.size(); ++i) {
    if (!hasEndPoints(kinds[i])) continue;
    TopoDS_Vertex first, last;
    // Called without the orientation flag, so first and last follow the curve's parameter and not
    // the edge's direction in its wire. They therefore match geometry.first and geometry.last.
    TopExp::Vertices(edges[i], first, last);
    ends[i] = {jointAt(first), jointAt(last)};
    const bool movable = kinds[i] == SketchCurveKind::Line || kinds[i] == SketchCurveKind::FixedSpline;
    const CurveGeometry& geometry = geometries[i];
    // The first such curve in edge order places the joint; later ones leave it alone.
    if (!movable && !joints[ends[i].first].fixedEnd)
      joints[ends[i].first].fixedEnd = onPlane(geometry.curve->Value(geometry.first));
    if (!movable && !joints[ends[i].second].fixedEnd)
      joints[ends[i].second].fixedEnd = onPlane(geometry.curve->Value(geometry.last));
  }
  // Only now is each joint's place final, as a curve late in the list can still have set fixedEnd.
  for (Joint& joint : joints) joint.point = addPoint(joint.fixedEnd.value_or(joint.vertex));
  std::vector<core::Ptr<fusion::SketchCurve>> curves;
  for (size_t i = 0; i < edges.size(); ++i) {
    if (!hasEndPoints(kinds[i])) {
      curves.push_back(addCurve(kinds[i], geometries[i], nullptr, nullptr));
      continue;
    }
    const Joint& start = joints[ends[i].first];
    const Joint& end = joints[ends[i].second];
    const gp_Pnt& startAt = static_cast<SketchPointImpl&>(*start.point).position();
    const gp_Pnt& endAt = static_cast<SketchPointImpl&>(*end.point).position();
    // The ends go in curve order; for a conic whose axis points to -z, addCurve() swaps them
    // itself.
    curves.push_back(
        addCurve(kinds[i], withEnds(kinds[i], geometries[i], startAt, endAt), start.point, end.point));
  }
  return curves;
}

// Takes out the curve only; its sketch points stay in the sketch.
void SketchImpl::removeCurve(const fusion::SketchCurve* curve) {
  // Keeps the curve alive through the erase, as the list may hold the last other reference and
  // detach() still needs the object.
  core::Ptr<fusion::SketchCurve> keep(const_cast<fusion::SketchCurve*>(curve));
  curves_->erase(std::remove(curves_->begin(), curves_->end(), keep), curves_->end());
  dynamic_cast<SketchCurveData&>(*keep).detach();
  curvesChanged();
}

// Gives one edge per curve, in list order. Each edge gets vertices of its own, so neighbours meet
// in position but share no vertex object.
std::vector<TopoDS_Edge> SketchImpl::modelEdges() const {
  const gp_Trsf toModel = sketchToModel();
  std::vector<TopoDS_Edge> edges;
  for (const core::Ptr<fusion::SketchCurve>& curve : *curves_) {
    const CurveGeometry& geometry = dynamic_cast<const SketchCurveData&>(*curve).curveGeometry();
    edges.push_back(
        BRepBuilderAPI_MakeEdge(transformed(geometry.curve, toModel), geometry.first, geometry.last));
  }
  return edges;
}

// Detached profiles report themselves invalid from here on. Nothing is worked out yet, so adding
// many curves in a row costs no region search until profiles() is called.
void SketchImpl::curvesChanged() {
  for (auto& profile : *profiles_) static_cast<ProfileImpl&>(*profile).detach();
  profiles_ = makeSharedList<fusion::Profile>();
  profilesCurrent_ = false;
}

core::Ptr<fusion::Sketch> SketchesImpl::add(const core::Ptr<core::Base>& planarEntity,
                                            const core::Ptr<fusion::Occurrence>&) {
  if (faultInjected("Sketches::add")) return nullptr;
  // The frame fixes the sketch's origin and axes; an entity that yields none is refused before
  // anything is made.
  std::optional<gp_Ax3> frame = frameOfPlanarEntity(planarEntity);
  if (!frame) return nullptr;
  // Counted from the list: with two sketches present the next is Sketch3.
  const std::string name = "Sketch" + std::to_string(sketches_->size() + 1);
  core::Ptr<fusion::Sketch> sketch = make<SketchImpl>(component_, *frame, name);
  sketches_->push_back(sketch);
  return sketch;
}

}  // namespace detail
}  // namespace adsk
