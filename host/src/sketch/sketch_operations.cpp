// The sketch operations that make curves from other geometry: the projection
// of a body, the offset of closed curves, and the copy of curves into a
// sketch. The geometry is the kernel's; this side turns sketch curves into
// model-space edges and back.
#include <adsk/core/Matrix3D.h>
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/Point3D.h>

#include <BRepTools_WireExplorer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Mat.hxx>
#include <map>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "design/brep_impl.h"
#include "kernel/closed_loops.h"
#include "kernel/region_offset.h"
#include "kernel/shadow/shadow.h"
#include "sketch/sketch_curve_geometry.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace detail {
namespace {

// Relative tolerance of a transform's columns being orthogonal and of equal
// length.
constexpr double kSimilarityTolerance = 1e-9;

core::Ptr<core::ObjectCollection> collectionOf(const std::vector<core::Ptr<fusion::SketchCurve>>& curves) {
  core::Ptr<core::ObjectCollection> collection = ValueFactory::collection();
  for (const core::Ptr<fusion::SketchCurve>& curve : curves) collection->add(curve);
  return collection;
}

// The edges of the shadow's faces, loop by loop in order along each loop.
std::vector<TopoDS_Edge> loopEdgesOf(const TopoDS_Shape& faces) {
  std::vector<TopoDS_Edge> edges;
  TopTools_MapOfShape seen;
  for (TopExp_Explorer face(faces, TopAbs_FACE); face.More(); face.Next())
    for (TopoDS_Iterator wire(face.Current()); wire.More(); wire.Next())
      for (BRepTools_WireExplorer edge(TopoDS::Wire(wire.Value()), TopoDS::Face(face.Current())); edge.More();
           edge.Next())
        if (seen.Add(edge.Current())) edges.push_back(edge.Current());
  return edges;
}

// The transform of a matrix that keeps shapes (rotation, translation,
// uniform scale, mirror): its columns orthogonal and of one length. Empty for
// any other matrix.
std::optional<gp_Trsf> similarityOf(const core::Matrix3D& matrix) {
  gp_Mat rotation;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      rotation.SetValue(row + 1, column + 1, matrix.getCell(row, column));
  const gp_Mat gram = rotation.Transposed() * rotation;
  const double scale = gram.Value(1, 1);
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      if (std::abs(gram.Value(row, column) - (row == column ? scale : 0.0)) > kSimilarityTolerance * scale)
        return std::nullopt;
  try {
    gp_Trsf transform;
    transform.SetValues(matrix.getCell(0, 0), matrix.getCell(0, 1), matrix.getCell(0, 2),
                        matrix.getCell(0, 3), matrix.getCell(1, 0), matrix.getCell(1, 1),
                        matrix.getCell(1, 2), matrix.getCell(1, 3), matrix.getCell(2, 0),
                        matrix.getCell(2, 1), matrix.getCell(2, 2), matrix.getCell(2, 3));
    return transform;
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

// Whether the transform keeps the sketch plane z = 0 in place.
bool keepsSketchPlane(const gp_Trsf& transform) {
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)})
    if (std::abs(p.Transformed(transform).Z()) > kOnSketchPlaneTolerance) return false;
  return true;
}

}  // namespace

core::Ptr<core::ObjectCollection> SketchImpl::project(const core::Ptr<core::Base>& entity) {
  if (!isValid() || faultInjected("Sketch::project")) return nullptr;
  auto* body = dynamic_cast<BRepBodyImpl*>(entity.get());
  if (!body || !body->isValid()) return nullptr;
  std::optional<TopoDS_Compound> shadow = kernel::projectShadow(body->shape(), plane());
  if (!shadow) return nullptr;
  std::optional<std::vector<core::Ptr<fusion::SketchCurve>>> curves = addModelEdges(loopEdgesOf(*shadow));
  return curves ? collectionOf(*curves) : nullptr;
}

// Curves that close no chain give no region: an empty collection. Closed
// chains whose offset the kernel can't make soundly give an empty handle.
core::Ptr<core::ObjectCollection> SketchImpl::offset(const core::Ptr<core::ObjectCollection>& curves,
                                                     const core::Ptr<core::Point3D>& directionPoint,
                                                     double offset) {
  if (!isValid() || !curves || !directionPoint || faultInjected("Sketch::offset")) return nullptr;
  const gp_Trsf toModel = sketchToModel();
  std::vector<TopoDS_Edge> edges;
  const std::vector<TopoDS_Edge> allEdges = modelEdges();
  for (size_t i = 0; i < curves->count(); ++i) {
    const auto found =
        std::find(curves_->begin(), curves_->end(), core::Ptr<fusion::SketchCurve>(curves->item(i)));
    if (found == curves_->end()) return nullptr;
    edges.push_back(allEdges[static_cast<size_t>(found - curves_->begin())]);
  }
  if (kernel::closedChains(edges).empty()) return ValueFactory::collection();
  const std::vector<TopoDS_Edge> offsetEdges =
      kernel::offsetRegion(edges, plane(), toPnt(*directionPoint).Transformed(toModel), offset);
  if (offsetEdges.empty()) return nullptr;
  std::optional<std::vector<core::Ptr<fusion::SketchCurve>>> made = addModelEdges(offsetEdges);
  return made ? collectionOf(*made) : nullptr;
}

// Copies keep their kind; their points are shared where the originals'
// are. A mirroring transform turns arcs round (addCurve keeps them
// counter-clockwise).
core::Ptr<core::ObjectCollection> SketchImpl::copy(const core::Ptr<core::ObjectCollection>& entities,
                                                   const core::Ptr<core::Matrix3D>& transform,
                                                   const core::Ptr<fusion::Sketch>& targetSketch) {
  if (!isValid() || !entities || !transform || faultInjected("Sketch::copy")) return nullptr;
  SketchImpl* target = targetSketch ? implOf<SketchImpl>(targetSketch) : this;
  std::optional<gp_Trsf> mapping = similarityOf(*transform);
  if (!target || !target->isValid() || !mapping || !keepsSketchPlane(*mapping)) return nullptr;
  std::vector<const SketchCurveData*> sources;
  for (size_t i = 0; i < entities->count(); ++i) {
    const SketchCurveData* source = sketchCurveDataOf(entities->item(i));
    if (!source || source->sketch() != this) return nullptr;
    sources.push_back(source);
  }
  std::map<const fusion::SketchPoint*, core::Ptr<fusion::SketchPoint>> copiedPoints;
  auto copyOf = [&](const core::Ptr<fusion::SketchPoint>& point) -> core::Ptr<fusion::SketchPoint> {
    if (!point) return nullptr;
    core::Ptr<fusion::SketchPoint>& copied = copiedPoints[point.get()];
    if (!copied)
      copied = target->addPoint(static_cast<SketchPointImpl&>(*point).position().Transformed(*mapping));
    return copied;
  };
  std::vector<core::Ptr<fusion::SketchCurve>> copies;
  for (const SketchCurveData* source : sources) {
    const CurveGeometry& geometry = source->curveGeometry();
    CurveGeometry moved{Handle(Geom_Curve)::DownCast(geometry.curve->Transformed(*mapping)),
                        geometry.curve->TransformedParameter(geometry.first, *mapping),
                        geometry.curve->TransformedParameter(geometry.last, *mapping)};
    copies.push_back(
        target->addCurve(source->kind(), moved, copyOf(source->startPoint()), copyOf(source->endPoint())));
  }
  return collectionOf(copies);
}

}  // namespace detail
}  // namespace adsk
