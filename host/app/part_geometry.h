// What the user names on a part, found among its faces and vertices, and the
// measures that the program reports, all through the host's public
// interface. The user speaks millimetres; the host holds centimetres.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "options.h"

namespace clampwright {

constexpr double kMillimetresPerCentimetre = 10.0;

// The largest solid by volume; empty for no body.
adsk::core::Ptr<adsk::fusion::BRepBody> largestSolid(
    const std::vector<adsk::core::Ptr<adsk::fusion::BRepBody>>& bodies);

// The face that the choice names; empty when there is none (an index past the
// end, no planar face).
adsk::core::Ptr<adsk::fusion::BRepFace> findFace(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                                                 const FaceChoice& choice);

// The body's vertex nearest a point given in mm; empty for a body without
// vertices.
adsk::core::Ptr<adsk::fusion::BRepVertex> nearestVertex(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                                                        const std::array<double, 3>& millimetres);

// One line per face: index, kind, outward normal, area (mm2), centre (mm).
void listFaces(const adsk::core::Ptr<adsk::fusion::BRepBody>& body, std::ostream& out);

// The outward unit normal of a planar face; empty for any other face.
adsk::core::Ptr<adsk::core::Vector3D> planarNormal(const adsk::core::Ptr<adsk::fusion::BRepFace>& face);

// The body's extent along a unit direction, in cm: lowest and highest.
std::optional<std::array<double, 2>> extentAlong(const adsk::core::Ptr<adsk::fusion::BRepBody>& body,
                                                 const adsk::core::Ptr<adsk::core::Vector3D>& direction);

}  // namespace clampwright
