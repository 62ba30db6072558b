// The curve collections of a sketch: all curves, and one collection per kind
// that lists the curves of that kind and adds new ones.
//
// Every adder first works out the geometry from the positions of its point
// arguments and only then makes the sketch points, so a refused curve leaves
// no stray point behind.
#include <adsk/core/ObjectCollection.h>
#include <adsk/core/Point3D.h>
#include <adsk/fusion/SketchArc.h>
#include <adsk/fusion/SketchCircle.h>
#include <adsk/fusion/SketchConicCurve.h>
#include <adsk/fusion/SketchControlPointSpline.h>
#include <adsk/fusion/SketchEllipse.h>
#include <adsk/fusion/SketchEllipticalArc.h>
#include <adsk/fusion/SketchFittedSpline.h>
#include <adsk/fusion/SketchFixedSpline.h>
#include <adsk/fusion/SketchLine.h>

#include <gp_Vec.hxx>

#include "core/faults.h"
#include "core/occt_convert.h"
#include "core/tolerances.h"
#include "sketch/sketch_curve_geometry.h"
#include "sketch/sketch_impl.h"

namespace adsk {
namespace detail {
namespace {

using core::Ptr;

// A live view of the sketch's curves of one kind.
template <class CollectionInterface, class Kind>
class KindCollection : public Object<CollectionInterface> {
 public:
  explicit KindCollection(Ptr<SketchImpl> sketch) : sketch_(std::move(sketch)) {}

  // Walks the sketch's whole curve list on each call, so the count follows curves added or removed
  // since the collection was made.
  size_t count() const override {
    size_t found = 0;
    for (const Ptr<fusion::SketchCurve>& curve : *sketch_->curveList())
      if (dynamic_cast<Kind*>(curve.get())) ++found;
    return found;
  }
  // The index counts matching curves only, because && skips the decrement for the others. With
  // line, circle, line, item(1) of the lines passes the first line, taking index to 0, ignores the
  // circle and returns the second line. An index past the end gives null.
  Ptr<Kind> item(size_t index) const override {
    for (const Ptr<fusion::SketchCurve>& curve : *sketch_->curveList())
      if (auto* kind = dynamic_cast<Kind*>(curve.get()); kind && index-- == 0) return Ptr<Kind>(kind);
    return nullptr;
  }

 protected:
  // Asks the host whether the operation may go ahead now.
  bool mayAdd(const char* operation) const { return sketch_->isValid() && !faultInjected(operation); }
  // Adds the curve, its points made from the point arguments at the
  // geometry's two ends.
  Ptr<Kind> addOpen(SketchCurveKind kind, const CurveGeometry& geometry, const Ptr<core::Base>& startPoint,
                    const Ptr<core::Base>& endPoint) {
    // Both arguments must have passed positionOf() before, or a null point would go into the
    // curve. Separate statements fix the order in which new points enter the sketch: start, then
    // end.
    Ptr<fusion::SketchPoint> start = sketch_->pointFor(startPoint);
    Ptr<fusion::SketchPoint> end = sketch_->pointFor(endPoint);
    return sketch_->addCurve(kind, geometry, start, end);
  }
  // A new sketch point where the geometry is at this parameter.
  Ptr<fusion::SketchPoint> pointAt(const CurveGeometry& geometry, double parameter) {
    // Makes a new point even where the sketch already has one, so callers test for closed curves
    // first.
    return sketch_->addPoint(geometry.curve->Value(parameter));
  }

  Ptr<SketchImpl> sketch_;
};

// The positions of a collection's point arguments; empty when one is none.
std::optional<std::vector<gp_Pnt>> positionsOf(const SketchImpl& sketch,
                                               const Ptr<core::ObjectCollection>& points) {
  // An empty collection isn't refused here but gives an empty vector; whether there are enough
  // points is for the geometry functions to decide.
  if (!points) return std::nullopt;
  std::vector<gp_Pnt> positions;
  for (size_t i = 0; i < points->count(); ++i) {
    std::optional<gp_Pnt> position = sketch.positionOf(points->item(i));
    if (!position) return std::nullopt;
    positions.push_back(*position);
  }
  return positions;
}

using SketchLineListImpl = ListCollection<fusion::SketchLineList, fusion::SketchLine>;

class SketchLinesImpl : public KindCollection<fusion::SketchLines, fusion::SketchLine> {
 public:
  using KindCollection::KindCollection;

  // If a plain point is passed, the line gets a new sketch point there; to join it to an existing
  // curve, pass that curve's sketch point.
  Ptr<fusion::SketchLine> addByTwoPoints(const Ptr<core::Base>& startPoint,
                                         const Ptr<core::Base>& endPoint) override {
    if (!mayAdd("SketchLines::addByTwoPoints")) return nullptr;
    std::optional<gp_Pnt> start = sketch_->positionOf(startPoint), end = sketch_->positionOf(endPoint);
    if (!start || !end) return nullptr;
    std::optional<CurveGeometry> geometry = lineGeometry(*start, *end);
    // Two good positions can still be refused as a line, so no point is made before this check.
    if (!geometry) return nullptr;
    return addOpen(SketchCurveKind::Line, *geometry, startPoint, endPoint);
  }

  // The side from pointOne to pointTwo, moved across by the part of
  // pointThree - pointTwo perpendicular to it, gives the opposite side.
  Ptr<fusion::SketchLineList> addThreePointRectangle(const Ptr<core::Base>& pointOne,
                                                     const Ptr<core::Base>& pointTwo,
                                                     const Ptr<core::Point3D>& pointThree) override {
    if (!mayAdd("SketchLines::addThreePointRectangle")) return nullptr;
    std::optional<gp_Pnt> one = sketch_->positionOf(pointOne), two = sketch_->positionOf(pointTwo),
                          three = sketch_->positionOf(pointThree);
    // The distance check must come before Normalized(), which throws on a vector of no length.
    if (!one || !two || !three || one->Distance(*two) <= kPointEqualityTolerance) return nullptr;
    const gp_Vec side(*one, *two);
    const gp_Vec toThree(*two, *three);
    // For one (0,0), two (4,0) and three (5,3), toThree is (1,3) and its part along the side is
    // (1,0), which leaves (0,3) across. The other corners are then (4,3) and (0,3).
    const gp_Vec across = toThree - side.Normalized() * toThree.Dot(side.Normalized());
    // With the third point on the line of the side nothing is left across, and the rectangle would
    // have no height.
    if (across.Magnitude() <= kPointEqualityTolerance) return nullptr;
    // Listed in order round the rectangle, so each corner and the next one bound a side.
    const gp_Pnt corners[4] = {*one, *two, two->Translated(across), one->Translated(across)};
    // The first two corners take over the caller's sketch points where such were given. pointThree
    // only sets the height and gets no sketch point of its own.
    Ptr<fusion::SketchPoint> points[4] = {sketch_->pointFor(pointOne), sketch_->pointFor(pointTwo),
                                          sketch_->addPoint(corners[2]), sketch_->addPoint(corners[3])};
    SharedList<fusion::SketchLine> sides = makeSharedList<fusion::SketchLine>();
    for (int i = 0; i < 4; ++i) {
      // Wraps from 3 to 0, so the last side ends at the first side's start point and the four
      // share their corners.
      const int next = (i + 1) % 4;
      // The geometry is used unchecked on the strength of the two length checks above: opposite
      // sides are equally long, so those checks cover all four.
      sides->push_back(sketch_->addCurve(SketchCurveKind::Line, *lineGeometry(corners[i], corners[next]),
                                         points[i], points[next]));
    }
    return make<SketchLineListImpl>(sides);
  }
};

class SketchArcsImpl : public KindCollection<fusion::SketchArcs, fusion::SketchArc> {
 public:
  using KindCollection::KindCollection;

  // The middle point only shapes the arc and gets no sketch point. Where the geometry's axis
  // points to -z, addCurve() turns the arc round and swaps its ends, so the stored arc can start
  // at the point given as endPoint.
  Ptr<fusion::SketchArc> addByThreePoints(const Ptr<core::Base>& startPoint, const Ptr<core::Point3D>& point,
                                          const Ptr<core::Base>& endPoint) override {
    if (!mayAdd("SketchArcs::addByThreePoints")) return nullptr;
    std::optional<gp_Pnt> start = sketch_->positionOf(startPoint), through = sketch_->positionOf(point),
                          end = sketch_->positionOf(endPoint);
    if (!start || !through || !end) return nullptr;
    std::optional<CurveGeometry> geometry = arcThroughPoints(*start, *through, *end);
    if (!geometry) return nullptr;
    return addOpen(SketchCurveKind::Arc, *geometry, startPoint, endPoint);
  }

  // The centre only gives a position, while startPoint becomes an end of the arc. With centre
  // (0,0), start (1,0) and a sweep of pi/2, the arc runs from (1,0) to a new point at (0,1). With
  // -pi/2 it runs from a new point at (0,-1) to (1,0), so the caller's point is its last end.
  Ptr<fusion::SketchArc> addByCenterStartSweep(const Ptr<core::Base>& centerPoint,
                                               const Ptr<core::Base>& startPoint,
                                               double sweepAngle) override {
    if (!mayAdd("SketchArcs::addByCenterStartSweep")) return nullptr;
    std::optional<gp_Pnt> center = sketch_->positionOf(centerPoint), start = sketch_->positionOf(startPoint);
    if (!center || !start) return nullptr;
    std::optional<CurveGeometry> geometry = arcByCenterStartSweep(*center, *start, sweepAngle);
    if (!geometry) return nullptr;
    // A negative sweep runs from its far end back to the start point.
    if (sweepAngle > 0)
      return sketch_->addCurve(SketchCurveKind::Arc, *geometry, sketch_->pointFor(startPoint),
                               pointAt(*geometry, geometry->last));
    // Here the geometry's first parameter is the far end, so that is where the new point goes.
    return sketch_->addCurve(SketchCurveKind::Arc, *geometry, pointAt(*geometry, geometry->first),
                             sketch_->pointFor(startPoint));
  }
};

class SketchCirclesImpl : public KindCollection<fusion::SketchCircles, fusion::SketchCircle> {
 public:
  using KindCollection::KindCollection;

  // A circle has no ends, so no points are passed on and centerPoint serves as a position only.
  // The radius is left to circleGeometry() to accept or refuse.
  Ptr<fusion::SketchCircle> addByCenterRadius(const Ptr<core::Base>& centerPoint, double radius) override {
    if (!mayAdd("SketchCircles::addByCenterRadius")) return nullptr;
    std::optional<gp_Pnt> center = sketch_->positionOf(centerPoint);
    if (!center) return nullptr;
    std::optional<CurveGeometry> geometry = circleGeometry(*center, radius);
    if (!geometry) return nullptr;
    return sketch_->addCurve(SketchCurveKind::Circle, *geometry, nullptr, nullptr);
  }
};

class SketchEllipsesImpl : public KindCollection<fusion::SketchEllipses, fusion::SketchEllipse> {
 public:
  using KindCollection::KindCollection;

  // All three arguments serve as positions only, and each must lie on the sketch plane. As with a
  // circle, no end points are passed on.
  Ptr<fusion::SketchEllipse> add(const Ptr<core::Base>& centerPoint, const Ptr<core::Base>& majorAxisPoint,
                                 const Ptr<core::Point3D>& point) override {
    if (!mayAdd("SketchEllipses::add")) return nullptr;
    std::optional<gp_Pnt> center = sketch_->positionOf(centerPoint),
                          axis = sketch_->positionOf(majorAxisPoint), through = sketch_->positionOf(point);
    if (!center || !axis || !through) return nullptr;
    std::optional<CurveGeometry> geometry = ellipseGeometry(*center, *axis, *through);
    if (!geometry) return nullptr;
    return sketch_->addCurve(SketchCurveKind::Ellipse, *geometry, nullptr, nullptr);
  }
};

using SketchEllipticalArcsImpl = KindCollection<fusion::SketchEllipticalArcs, fusion::SketchEllipticalArc>;

class SketchConicCurvesImpl : public KindCollection<fusion::SketchConicCurves, fusion::SketchConicCurve> {
 public:
  using KindCollection::KindCollection;

  // Only start and end become points of the curve. The apex and rhoValue shape it, and
  // conicGeometry() decides whether they give a curve at all.
  Ptr<fusion::SketchConicCurve> add(const Ptr<core::Base>& startPoint, const Ptr<core::Base>& endPoint,
                                    const Ptr<core::Base>& apexPoint, double rhoValue) override {
    if (!mayAdd("SketchConicCurves::add")) return nullptr;
    std::optional<gp_Pnt> start = sketch_->positionOf(startPoint), end = sketch_->positionOf(endPoint),
                          apex = sketch_->positionOf(apexPoint);
    if (!start || !end || !apex) return nullptr;
    std::optional<CurveGeometry> geometry = conicGeometry(*start, *end, *apex, rhoValue);
    if (!geometry) return nullptr;
    return addOpen(SketchCurveKind::ConicCurve, *geometry, startPoint, endPoint);
  }
};

class SketchFittedSplinesImpl
    : public KindCollection<fusion::SketchFittedSplines, fusion::SketchFittedSpline> {
 public:
  using KindCollection::KindCollection;

  // The points between the first and the last are read for their positions and get no sketch
  // points here. A collection that is empty has to be refused by fittedSplineGeometry(), since
  // item(0) and count() - 1 below need at least one point.
  Ptr<fusion::SketchFittedSpline> add(const Ptr<core::ObjectCollection>& fitPoints) override {
    if (!mayAdd("SketchFittedSplines::add")) return nullptr;
    std::optional<std::vector<gp_Pnt>> positions = positionsOf(*sketch_, fitPoints);
    if (!positions) return nullptr;
    std::optional<CurveGeometry> geometry = fittedSplineGeometry(*positions);
    if (!geometry) return nullptr;
    Ptr<fusion::SketchPoint> start = sketch_->pointFor(fitPoints->item(0));
    // A closed spline starts and ends at one point.
    const bool closed = geometry->curve->IsClosed();
    // When closed, the last fit point is not turned into a sketch point; a second point at the
    // same place would leave the ends unjoined.
    Ptr<fusion::SketchPoint> end =
        closed ? start : sketch_->pointFor(fitPoints->item(fitPoints->count() - 1));
    return sketch_->addCurve(SketchCurveKind::FittedSpline, *geometry, start, end);
  }
};

class SketchFixedSplinesImpl : public KindCollection<fusion::SketchFixedSplines, fusion::SketchFixedSpline> {
 public:
  using KindCollection::KindCollection;

  // The curve is taken to be in sketch coordinates, as no transform is applied. There are no point
  // arguments, so its end points are made new from the geometry.
  Ptr<fusion::SketchFixedSpline> addByNurbsCurve(const Ptr<core::NurbsCurve3D>& nurbsCurve) override {
    if (!mayAdd("SketchFixedSplines::addByNurbsCurve")) return nullptr;
    const CurveGeometry* given = curveGeometryOf(nurbsCurve);
    if (!given) return nullptr;
    std::optional<CurveGeometry> geometry = fixedSplineGeometry(*given);
    if (!geometry) return nullptr;
    Ptr<fusion::SketchPoint> start = pointAt(*geometry, geometry->first);
    // Compares the two ends of the range in use, because IsClosed() would speak for the whole
    // curve and the range may cover only a part of it.
    const bool closed =
        geometry->curve->Value(geometry->first).Distance(geometry->curve->Value(geometry->last)) <=
        kPointEqualityTolerance;
    Ptr<fusion::SketchPoint> end = closed ? start : pointAt(*geometry, geometry->last);
    return sketch_->addCurve(SketchCurveKind::FixedSpline, *geometry, start, end);
  }
};

class SketchControlPointSplinesImpl
    : public KindCollection<fusion::SketchControlPointSplines, fusion::SketchControlPointSpline> {
 public:
  using KindCollection::KindCollection;

  // Works like the fitted splines' add(), with the same need for a point collection that isn't
  // empty. Control points between the ends shape the curve and get no sketch points here.
  Ptr<fusion::SketchControlPointSpline> add(const Ptr<core::ObjectCollection>& controlPoints,
                                            fusion::SplineDegrees degree) override {
    if (!mayAdd("SketchControlPointSplines::add")) return nullptr;
    std::optional<std::vector<gp_Pnt>> positions = positionsOf(*sketch_, controlPoints);
    if (!positions) return nullptr;
    // The enum's numeric value is passed on as the degree.
    std::optional<CurveGeometry> geometry = controlPointSplineGeometry(*positions, static_cast<int>(degree));
    if (!geometry) return nullptr;
    // A clamped spline starts at its first control point and ends at its last.
    Ptr<fusion::SketchPoint> start = sketch_->pointFor(controlPoints->item(0));
    // The first and last control points are the curve's ends, so comparing them is enough to tell
    // whether it closes.
    const bool closed = positions->front().Distance(positions->back()) <= kPointEqualityTolerance;
    Ptr<fusion::SketchPoint> end =
        closed ? start : sketch_->pointFor(controlPoints->item(controlPoints->count() - 1));
    return sketch_->addCurve(SketchCurveKind::ControlPointSpline, *geometry, start, end);
  }
};

// Lists the curves of every kind itself and hands out a view for each single kind. The views read
// the same sketch, so a curve added through one is found by the others that match it.
class SketchCurvesImpl : public ListCollection<fusion::SketchCurves, fusion::SketchCurve> {
 public:
  // The base is initialised first, so it reads the curve list before the pointer is moved into the
  // member.
  explicit SketchCurvesImpl(Ptr<SketchImpl> sketch)
      : ListCollection(sketch->curveList()), sketch_(std::move(sketch)) {}

  Ptr<fusion::SketchLines> sketchLines() const override {
    return kindCollection<SketchLinesImpl>("SketchCurves::sketchLines");
  }
  Ptr<fusion::SketchArcs> sketchArcs() const override {
    return kindCollection<SketchArcsImpl>("SketchCurves::sketchArcs");
  }
  Ptr<fusion::SketchCircles> sketchCircles() const override {
    return kindCollection<SketchCirclesImpl>("SketchCurves::sketchCircles");
  }
  Ptr<fusion::SketchEllipses> sketchEllipses() const override {
    return kindCollection<SketchEllipsesImpl>("SketchCurves::sketchEllipses");
  }
  Ptr<fusion::SketchEllipticalArcs> sketchEllipticalArcs() const override {
    // Plain KindCollection: elliptical arcs can be counted and listed here, but the view has no
    // adder of its own.
    return kindCollection<SketchEllipticalArcsImpl>("SketchCurves::sketchEllipticalArcs");
  }
  Ptr<fusion::SketchConicCurves> sketchConicCurves() const override {
    return kindCollection<SketchConicCurvesImpl>("SketchCurves::sketchConicCurves");
  }
  Ptr<fusion::SketchFittedSplines> sketchFittedSplines() const override {
    return kindCollection<SketchFittedSplinesImpl>("SketchCurves::sketchFittedSplines");
  }
  Ptr<fusion::SketchFixedSplines> sketchFixedSplines() const override {
    return kindCollection<SketchFixedSplinesImpl>("SketchCurves::sketchFixedSplines");
  }
  Ptr<fusion::SketchControlPointSplines> sketchControlPointSplines() const override {
    return kindCollection<SketchControlPointSplinesImpl>("SketchCurves::sketchControlPointSplines");
  }

 private:
  // Makes a new view per call and refuses an invalid sketch. A view handed out earlier isn't
  // covered by this check: its adders ask again through mayAdd(), while count() and item() just
  // read the list.
  template <class Collection>
  Ptr<Collection> kindCollection(const char* operation) const {
    if (!sketch_->isValid() || faultInjected(operation)) return nullptr;
    return make<Collection>(sketch_);
  }

  Ptr<SketchImpl> sketch_;
};

}  // namespace

// The way in for SketchImpl::sketchCurves(), which can't name the collection classes because they
// are local to this source. The caller checks that the sketch is valid.
Ptr<fusion::SketchCurves> makeSketchCurves(const Ptr<SketchImpl>& sketch) {
  return make<SketchCurvesImpl>(sketch);
}

}  // namespace detail
}  // namespace adsk
