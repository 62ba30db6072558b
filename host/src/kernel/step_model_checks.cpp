// Checks on a parsed STEP model: damaged shape entities and length units.
#include "kernel/step_model_checks.h"

#include <Interface_Check.hxx>
#include <STEPConstruct_UnitContext.hxx>
#include <StepBasic_ConversionBasedUnit.hxx>
#include <StepBasic_MeasureWithUnit.hxx>
#include <StepBasic_NamedUnit.hxx>
#include <StepBasic_SiUnit.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <StepGeom_Vector.hxx>
#include <cmath>
#include <cstring>
#include <sstream>

namespace kernel {
namespace {

// The sizes of a length unit that a part may sensibly be drawn in, in
// millimetres: from a nanometre to a kilometre.
constexpr double kSmallestLengthUnit = 1e-6;
constexpr double kLargestLengthUnit = 1e6;

// The packages of OCCT's STEP entities that make up a solid's geometry and
// topology; a fail in one of them means the solid is not the one written.
bool isShapeEntity(const Handle(Standard_Transient) & entity) {
  const char* type = entity->DynamicType()->Name();
  return std::strncmp(type, "StepGeom_", 9) == 0 || std::strncmp(type, "StepShape_", 10) == 0;
}

// Whether every number of a point, direction or vector is finite: OCCT's
// translator and its shape healing loop for ever on infinite coordinates.
bool hasFiniteNumbers(const Handle(Standard_Transient) & entity) {
  if (auto point = Handle(StepGeom_CartesianPoint)::DownCast(entity)) {
    for (int i = 1; i <= point->NbCoordinates(); ++i)
      if (!std::isfinite(point->CoordinatesValue(i))) return false;
  } else if (auto direction = Handle(StepGeom_Direction)::DownCast(entity)) {
    for (int i = 1; i <= direction->NbDirectionRatios(); ++i)
      if (!std::isfinite(direction->DirectionRatiosValue(i))) return false;
  } else if (auto vector = Handle(StepGeom_Vector)::DownCast(entity)) {
    return std::isfinite(vector->Magnitude());
  }
  return true;
}

std::string millimetresText(double millimetres) {
  std::ostringstream text;
  text << millimetres << " mm";
  return text.str();
}

std::string entityLabel(int number, const Handle(Interface_Check) & check) {
  std::string label = "entity " + std::to_string(number);
  if (check->NbFails() > 0) label += " (" + std::string(check->CFail(1)) + ")";
  return label;
}

// Why the length unit is unusable, empty when it is sound. An SI unit fails
// only on its prefix or its name (its dimensions are implied); a unit
// converted from another carries a factor, whose own entity may be damaged.
// Fails on the dimensions of converted units are common in real files and
// harmless, since the reader derives them.
std::string lengthUnitFault(const Handle(StepData_StepModel) & model, int number,
                            const Handle(StepBasic_NamedUnit) & unit, double millimetres) {
  if (unit->IsKind(STANDARD_TYPE(StepBasic_SiUnit)) && model->Check(number, true)->HasFailed())
    return "its length unit is not valid: " + entityLabel(number, model->Check(number, true));
  if (auto converted = Handle(StepBasic_ConversionBasedUnit)::DownCast(unit)) {
    const Handle(StepBasic_MeasureWithUnit) factor = converted->ConversionFactor();
    const int factorNumber = factor.IsNull() ? 0 : model->Number(factor);
    if (factor.IsNull() || (factorNumber > 0 && model->Check(factorNumber, true)->HasFailed()))
      return "the factor of its length unit is not valid";
  }
  if (!std::isfinite(millimetres) || millimetres < kSmallestLengthUnit || millimetres > kLargestLengthUnit)
    return "its length unit of " + millimetresText(millimetres) + " is not a sensible size";
  return {};
}

}  // namespace

StepModelVerdict checkStepModel(const Handle(StepData_StepModel) & model) {
  StepModelVerdict verdict;
  for (int number = 1; number <= model->NbEntities(); ++number) {
    const Handle(Standard_Transient) entity = model->Value(number);
    if (isShapeEntity(entity) && model->Check(number, true)->HasFailed()) {
      verdict.refusal = "the file is damaged at " + entityLabel(number, model->Check(number, true));
      return verdict;
    }
    if (!hasFiniteNumbers(entity)) {
      verdict.refusal = "entity " + std::to_string(number) + " holds an infinite or undefined number";
      return verdict;
    }
    const Handle(StepBasic_NamedUnit) unit = Handle(StepBasic_NamedUnit)::DownCast(entity);
    if (unit.IsNull()) continue;
    STEPConstruct_UnitContext context;
    context.ComputeFactors(unit);
    if (!context.LengthDone()) continue;
    verdict.declaresLengthUnit = true;
    verdict.refusal = lengthUnitFault(model, number, unit, context.LengthFactor());
    if (!verdict.refusal.empty()) return verdict;
  }
  return verdict;
}

}  // namespace kernel
