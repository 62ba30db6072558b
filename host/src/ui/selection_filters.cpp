// Selection filters: a table from filter name to the test an entity must
// pass. Solid bodies are bodies whose shape holds a solid; planar faces lie
// on a plane; linear and circular edges run along a line or a circle.
#include "ui/selection_filters.h"

#include <adsk/core/Curve3D.h>
#include <adsk/fusion/BRepBody.h>
#include <adsk/fusion/BRepEdge.h>
#include <adsk/fusion/BRepFace.h>
#include <adsk/fusion/BRepVertex.h>
#include <adsk/fusion/ConstructionPlane.h>
#include <adsk/fusion/SketchCurve.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <functional>
#include <map>

#include "design/brep_impl.h"

namespace adsk {
namespace detail {
namespace {

using EntityTest = std::function<bool(const core::Ptr<core::Base>&)>;

// Relies on the handle conversion giving null when the entity does not implement the interface.
template <class Interface>
bool is(const core::Ptr<core::Base>& entity) {
  return core::Ptr<Interface>(entity) != nullptr;
}

// The cast gives null for an empty handle or another kind of entity, and validity is checked
// before the shape is read. The explorer stops at the first solid, so a body made only of open
// shells fails.
bool isSolidBody(const core::Ptr<core::Base>& entity) {
  const BRepBodyImpl* body = dynamic_cast<const BRepBodyImpl*>(entity.get());
  return body && body->isValid() && TopExp_Explorer(body->shape(), TopAbs_SOLID).More();
}

// Goes by the type of the underlying surface, not by measuring flatness: a flat face stored as a
// spline surface reports another type and fails.
bool isPlanarFace(const core::Ptr<core::Base>& entity) {
  const BRepFaceImpl* face = dynamic_cast<const BRepFaceImpl*>(entity.get());
  return face && face->isValid() && BRepAdaptor_Surface(face->shape()).GetType() == GeomAbs_Plane;
}

// One function per curve type, so each fits the table as a plain test. An arc counts as a circle,
// because its edge runs along one.
template <GeomAbs_CurveType kind>
bool isEdgeAlong(const core::Ptr<core::Base>& entity) {
  const BRepEdgeImpl* edge = dynamic_cast<const BRepEdgeImpl*>(entity.get());
  return edge && edge->isValid() && BRepAdaptor_Curve(edge->shape()).GetType() == kind;
}

const std::map<std::string, EntityTest>& filterTable() {
  // Built on the first call and shared afterwards. Names match exactly, case included, and tests
  // may overlap: a planar face passes both "Faces" and "PlanarFaces".
  static const std::map<std::string, EntityTest> table = {
      {"Bodies", is<fusion::BRepBody>},
      {"SolidBodies", isSolidBody},
      {"Faces", is<fusion::BRepFace>},
      {"PlanarFaces", isPlanarFace},
      {"Edges", is<fusion::BRepEdge>},
      {"LinearEdges", isEdgeAlong<GeomAbs_Line>},
      {"CircularEdges", isEdgeAlong<GeomAbs_Circle>},
      {"Vertices", is<fusion::BRepVertex>},
      {"ConstructionPlanes", is<fusion::ConstructionPlane>},
      {"SketchCurves", is<fusion::SketchCurve>},
  };
  return table;
}

}  // namespace

bool isSelectionFilter(const std::string& filter) { return filterTable().count(filter) != 0; }

bool passesSelectionFilter(const std::string& filter, const core::Ptr<core::Base>& entity) {
  auto found = filterTable().find(filter);
  // The order matters: the lookup result must be checked against the end before its test is
  // called.
  return entity && found != filterTable().end() && found->second(entity);
}

}  // namespace detail
}  // namespace adsk
