// Checks on a parsed STEP model before any shape is made from it.
//
// OCCT's parser keeps going past damage: an entity it cannot read is kept
// with a fail in its check, a bad enumeration falls back to a default, and
// a unit with an absurd factor is applied as written. A damaged geometric or
// topological entity, or a length unit that is unreadable or absurd, would
// come into the design as a silently wrong part, so the file is refused
// before its shapes are made. A file that declares no length unit is read in
// millimetres, and the caller is told.
#pragma once

#include <StepData_StepModel.hxx>
#include <string>

namespace kernel {

struct StepModelVerdict {
  // Empty when the model may be transferred.
  std::string refusal;
  bool declaresLengthUnit = false;
};

StepModelVerdict checkStepModel(const Handle(StepData_StepModel) & model);

}  // namespace kernel
