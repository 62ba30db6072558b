// The enumerations of adsk::fusion, with the host's numbers.
#pragma once

namespace adsk {
namespace fusion {

enum FeatureOperations {
  JoinFeatureOperation = 0,
  CutFeatureOperation = 1,
  IntersectFeatureOperation = 2,
  NewBodyFeatureOperation = 3,
  NewComponentFeatureOperation = 4
};

enum ExtentDirections {
  PositiveExtentDirection = 0,
  NegativeExtentDirection = 1,
  SymmetricExtentDirection = 2
};

enum SplineDegrees { SplineDegreeOne = 1, SplineDegreeThree = 3, SplineDegreeFive = 5 };

}  // namespace fusion
}  // namespace adsk
