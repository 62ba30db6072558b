// Sketches of a component: a frame on a plane, the points and curves drawn
// in it, and the profiles they bound.
#pragma once

#include <adsk/fusion/Profile.h>
#include <adsk/fusion/Sketch.h>
#include <adsk/fusion/SketchCurve.h>
#include <adsk/fusion/SketchCurves.h>
#include <adsk/fusion/SketchPoint.h>

#include <TopoDS_Edge.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <optional>
#include <string>
#include <vector>

#include "core/collection.h"
#include "sketch/sketch_curve_impl.h"

namespace adsk {
namespace detail {

class ComponentImpl;

class SketchImpl : public Object<fusion::Sketch> {
 public:
  SketchImpl(ComponentImpl* component, const gp_Ax3& frame, std::string name)
      : component_(component), frame_(frame), name_(std::move(name)) {}
  ~SketchImpl() override;

  bool isValid() const override { return component_ != nullptr; }
  std::string name() const override { return name_; }
  bool name(const std::string& value) override;
  core::Ptr<core::Matrix3D> transform() const override;
  core::Ptr<core::Point3D> modelToSketchSpace(const core::Ptr<core::Point3D>& modelCoordinate) const override;
  core::Ptr<core::Point3D> sketchToModelSpace(
      const core::Ptr<core::Point3D>& sketchCoordinate) const override;
  core::Ptr<fusion::SketchCurves> sketchCurves() const override;
  core::Ptr<fusion::SketchPoints> sketchPoints() const override;
  core::Ptr<fusion::Profiles> profiles() const override;
  core::Ptr<core::ObjectCollection> project(const core::Ptr<core::Base>& entity) override;
  core::Ptr<core::ObjectCollection> offset(const core::Ptr<core::ObjectCollection>& curves,
                                           const core::Ptr<core::Point3D>& directionPoint,
                                           double offset) override;
  core::Ptr<core::ObjectCollection> copy(const core::Ptr<core::ObjectCollection>& entities,
                                         const core::Ptr<core::Matrix3D>& transform,
                                         const core::Ptr<fusion::Sketch>& targetSketch) override;
  bool deleteMe() override;

  // The stand-in's side.
  const gp_Ax3& frame() const { return frame_; }
  // The sketch plane in model space, with the sketch's axes.
  gp_Pln plane() const { return gp_Pln(frame_); }
  gp_Trsf sketchToModel() const;
  // The component went away.
  void detachFromComponent() { component_ = nullptr; }
  ComponentImpl* component() const { return component_; }
  const SharedList<fusion::SketchCurve>& curveList() const { return curves_; }
  const SharedList<fusion::SketchPoint>& pointList() const { return points_; }

  // Points and curves.
  // Where a point argument lies (sketch coordinates): a SketchPoint of this
  // sketch, or a Point3D on the sketch plane; empty for anything else.
  std::optional<gp_Pnt> positionOf(const core::Ptr<core::Base>& point) const;
  // The sketch point that a point argument names: a SketchPoint of this
  // sketch as it is, a Point3D (sketch coordinates, on the plane) as a new
  // point. Null for anything else.
  core::Ptr<fusion::SketchPoint> pointFor(const core::Ptr<core::Base>& point);
  core::Ptr<fusion::SketchPoint> addPoint(const gp_Pnt& position);
  // Adds a curve of the kind over geometry in sketch coordinates, with its
  // end points for the open kinds (given in the geometry's direction). A
  // conic whose axis points against the sketch's normal is turned round
  // first, its end points swapped with it.
  core::Ptr<fusion::SketchCurve> addCurve(SketchCurveKind kind, CurveGeometry geometry,
                                          core::Ptr<fusion::SketchPoint> start,
                                          core::Ptr<fusion::SketchPoint> end);
  // One curve per edge (model coordinates, lying in the plane), of the kind
  // its geometry is; edges that share a vertex or meet end to end share the
  // sketch point there. Nothing is added, and the result is empty, when an
  // edge has no curve or leaves the plane.
  std::optional<std::vector<core::Ptr<fusion::SketchCurve>>> addModelEdges(
      const std::vector<TopoDS_Edge>& edges);
  void removeCurve(const fusion::SketchCurve* curve);
  // The curves as model-space edges, in curve order.
  std::vector<TopoDS_Edge> modelEdges() const;

 private:
  // The curves changed: profiles handed out so far are out of date.
  void curvesChanged();

  ComponentImpl* component_;
  gp_Ax3 frame_;
  std::string name_;
  SharedList<fusion::SketchCurve> curves_ = makeSharedList<fusion::SketchCurve>();
  SharedList<fusion::SketchPoint> points_ = makeSharedList<fusion::SketchPoint>();
  // Worked out on demand; mutable because asking works them out.
  mutable bool profilesCurrent_ = false;
  mutable SharedList<fusion::Profile> profiles_ = makeSharedList<fusion::Profile>();
};

class SketchesImpl : public ListCollection<fusion::Sketches, fusion::Sketch> {
 public:
  SketchesImpl(ComponentImpl* component, SharedList<fusion::Sketch> sketches)
      : ListCollection(sketches), component_(component), sketches_(std::move(sketches)) {}
  core::Ptr<fusion::Sketch> add(const core::Ptr<core::Base>& planarEntity,
                                const core::Ptr<fusion::Occurrence>& occurrence) override;

 private:
  ComponentImpl* component_;
  SharedList<fusion::Sketch> sketches_;
};

// The sketch's curve collection, a live view (sketch_curve_collections.cpp).
core::Ptr<fusion::SketchCurves> makeSketchCurves(const core::Ptr<SketchImpl>& sketch);

}  // namespace detail
}  // namespace adsk
