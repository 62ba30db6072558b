// Geometric checks of a finished job, on the OCCT shapes of the design's
// bodies: whether a shape is a valid solid, how much volume two shapes
// share, and whether a jaw can be pulled straight off the part without
// touching it.
#pragma once

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace test_support {

// Volumes below this (cm^3) are no volume: what Booleans leave along faces
// that touch.
constexpr double kNoVolume = 1e-6;

inline double volumeOf(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return 0.0;
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// A non-empty shape made of solids that OCCT's checker finds sound.
inline bool isValidSolid(const TopoDS_Shape& shape) {
  if (shape.IsNull() || !BRepCheck_Analyzer(shape).IsValid()) return false;
  return TopExp_Explorer(shape, TopAbs_SOLID).More() && volumeOf(shape) > kNoVolume;
}

// The volume common to both shapes; -1 when the Boolean fails.
inline double sharedVolume(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepAlgoAPI_Common common(a, b);
  if (!common.IsDone()) return -1.0;
  return volumeOf(common.Shape());
}

inline TopoDS_Shape moved(const TopoDS_Shape& shape, const gp_Vec& by) {
  gp_Trsf shift;
  shift.SetTranslation(by);
  return BRepBuilderAPI_Transform(shape, shift, /*copy=*/true).Shape();
}

// Whether the jaw, moved along `direction` (a unit vector) step by step up
// to `distance`, never shares volume with the part. A jaw hooked behind the
// part collides at the first small steps already; the later, coarser ones
// catch a collision farther out.
inline bool pullsAwayFreely(const TopoDS_Shape& jaw, const TopoDS_Shape& part, const gp_Vec& direction,
                            double distance) {
  constexpr double kFirstSteps[] = {0.001, 0.01, 0.05};
  constexpr int kCoarseSteps = 20;
  auto clear = [&](double t) {
    const double shared = sharedVolume(moved(jaw, direction * t), part);
    return shared >= 0.0 && shared < kNoVolume;
  };
  for (double t : kFirstSteps)
    if (t < distance && !clear(t)) return false;
  for (int i = 1; i <= kCoarseSteps; ++i)
    if (!clear(distance * i / kCoarseSteps)) return false;
  return true;
}

}  // namespace test_support
