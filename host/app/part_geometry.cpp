// Faces by normal or index, vertices by point, extents along a direction.
#include "part_geometry.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace clampwright {
namespace {

using adsk::core::Ptr;
using adsk::core::Vector3D;
using adsk::fusion::BRepBody;
using adsk::fusion::BRepFace;
using adsk::fusion::BRepVertex;

// Two faces whose normals' cosines to the wanted direction differ by less
// than this face that direction equally well; the one farthest along it wins.
constexpr double kEqualFacingTolerance = 1e-9;

// Scales the triple to length 1, so that dot products with it are cosines and distances: 0,3,4
// becomes 0,0.6,0.8. The triple must not be zero, as a zero vector has no direction.
Ptr<Vector3D> unit(const std::array<double, 3>& v) {
  Ptr<Vector3D> direction = Vector3D::create(v[0], v[1], v[2]);
  direction->normalize();
  return direction;
}

// The signed distance from the origin to the point's projection on the direction, in the point's
// own unit (cm here). It holds only for a unit direction.
double along(const Ptr<adsk::core::Point3D>& point, const Ptr<Vector3D>& direction) {
  return point->x() * direction->x() + point->y() * direction->y() + point->z() * direction->z();
}

}  // namespace

// The comparison is strict, so of several bodies with the same volume the first in the list is
// kept.
Ptr<BRepBody> largestSolid(const std::vector<Ptr<BRepBody>>& bodies) {
  Ptr<BRepBody> largest;
  for (const Ptr<BRepBody>& body : bodies)
    if (!largest || body->volume() > largest->volume()) largest = body;
  return largest;
}

// A plane has the same normal all over, so one point on the face is enough to evaluate it. An
// empty face handle gives an empty result, as a curved face does.
Ptr<Vector3D> planarNormal(const Ptr<BRepFace>& face) {
  Ptr<adsk::core::Surface> surface = face ? face->geometry() : nullptr;
  if (!surface || surface->surfaceType() != adsk::core::PlaneSurfaceType) return nullptr;
  Ptr<adsk::core::SurfaceEvaluator> evaluator = face->evaluator();
  Ptr<adsk::core::Point3D> point = face->pointOnFace();
  Ptr<Vector3D> normal;
  if (!evaluator || !point || !evaluator->getNormalAtPoint(point, normal) || !normal) return nullptr;
  normal->normalize();
  return normal;
}

Ptr<BRepFace> findFace(const Ptr<BRepBody>& body, const FaceChoice& choice) {
  Ptr<adsk::fusion::BRepFaces> faces = body->faces();
  if (!faces) return nullptr;
  // An index is taken as it is, without the planar test below, so it can name a curved face.
  if (choice.index) return faces->item(*choice.index);
  const Ptr<Vector3D> wanted = unit(choice.direction);
  Ptr<BRepFace> best;
  // -2 lies below the lowest possible cosine, -1, so the first planar face with a centre is taken
  // whatever way it faces, and the starting bestAlong is never compared.
  double bestFacing = -2.0, bestAlong = 0.0;
  for (size_t i = 0; i < faces->count(); ++i) {
    Ptr<BRepFace> face = faces->item(i);
    Ptr<Vector3D> normal = planarNormal(face);
    Ptr<adsk::core::Point3D> centre = face ? face->centroid() : nullptr;
    if (!normal || !centre) continue;
    const double facing = normal->dotProduct(wanted), distance = along(centre, wanted);
    // For "+z" on a stepped block, the side faces score 0 and the two upward faces 1. Of these,
    // the one with its centre at z = 5 cm beats the one at 2 cm. No minimum cosine is asked for,
    // so the result may only roughly face the wanted way.
    const bool better = facing > bestFacing + kEqualFacingTolerance;
    const bool asGood = std::abs(facing - bestFacing) <= kEqualFacingTolerance;
    if (better || (asGood && distance > bestAlong)) {
      best = face;
      // A face that wins on distance may have a slightly smaller cosine; keeping the larger one
      // stops a row of near ties from lowering the bar step by step.
      bestFacing = std::max(facing, bestFacing);
      bestAlong = distance;
    }
  }
  return best;
}

// The nearest vertex is returned however far away it is, and the first one wins a tie. The point
// is turned into cm first: 25 mm becomes 2.5.
Ptr<BRepVertex> nearestVertex(const Ptr<BRepBody>& body, const std::array<double, 3>& millimetres) {
  const Ptr<adsk::core::Point3D> target = adsk::core::Point3D::create(
      millimetres[0] / kMillimetresPerCentimetre, millimetres[1] / kMillimetresPerCentimetre,
      millimetres[2] / kMillimetresPerCentimetre);
  Ptr<adsk::fusion::BRepVertices> vertices = body->vertices();
  Ptr<BRepVertex> nearest;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (size_t i = 0; vertices && i < vertices->count(); ++i) {
    Ptr<BRepVertex> vertex = vertices->item(i);
    Ptr<adsk::core::Point3D> point = vertex ? vertex->geometry() : nullptr;
    if (point && point->distanceTo(target) < nearestDistance) {
      nearest = vertex;
      nearestDistance = point->distanceTo(target);
    }
  }
  return nearest;
}

void listFaces(const Ptr<BRepBody>& body, std::ostream& out) {
  Ptr<adsk::fusion::BRepFaces> faces = body->faces();
  out << "face  kind     normal                     area (mm2)     centre (mm)\n";
  // The index printed is the one findFace takes for a choice by index.
  for (size_t i = 0; faces && i < faces->count(); ++i) {
    Ptr<BRepFace> face = faces->item(i);
    Ptr<Vector3D> normal = planarNormal(face);
    Ptr<adsk::core::Point3D> centre = face->centroid();
    char line[200];
    // Lengths take the factor once and areas twice: 6 cm2 prints as 600 mm2. The normal has no
    // unit and stays unscaled.
    const double mm = kMillimetresPerCentimetre;
    if (normal)
      std::snprintf(line, sizeof line, "%4zu  planar   %7.4f,%7.4f,%7.4f  %12.3f   %.3f,%.3f,%.3f\n", i,
                    normal->x(), normal->y(), normal->z(), face->area() * mm * mm, centre->x() * mm,
                    centre->y() * mm, centre->z() * mm);
    else
      std::snprintf(line, sizeof line, "%4zu  curved   %-23s  %12.3f   %.3f,%.3f,%.3f\n", i, "",
                    face->area() * mm * mm, centre->x() * mm, centre->y() * mm, centre->z() * mm);
    out << line;
  }
}

std::optional<std::array<double, 2>> extentAlong(const Ptr<BRepBody>& body, const Ptr<Vector3D>& direction) {
  // The measure manager's box has its height along length x width; a length
  // direction across the wanted one and the width across both give it.
  Ptr<Vector3D> across = Vector3D::create(1, 0, 0);
  // A direction close to x would make the cross product below nearly zero and its normalized
  // result unreliable. Past 0.9 along x, a unit direction has at most about 0.44 along y, so y is
  // safely across.
  if (std::abs(direction->dotProduct(across)) > 0.9) across = Vector3D::create(0, 1, 0);
  Ptr<Vector3D> length = across->crossProduct(direction);
  length->normalize();
  Ptr<Vector3D> width = direction->crossProduct(length);
  Ptr<adsk::core::OrientedBoundingBox3D> box =
      adsk::core::Application::get()->measureManager()->getOrientedBoundingBox(body, length, width);
  if (!box) return std::nullopt;
  // The box is centred, so half its height lies on each side: a centre at 3 cm with a height of 4
  // cm gives 1 to 5.
  const double centre = along(box->centerPoint(), direction);
  return std::array<double, 2>{centre - 0.5 * box->height(), centre + 0.5 * box->height()};
}

}  // namespace clampwright
