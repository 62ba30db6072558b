// Reading and writing parts: STEP and STL files at the border of the host.
//
// Inside the host every length is in centimetres; STEP files carry their own
// unit (millimetres, inches, metres, centimetres) and are converted on the way
// in, and written in millimetres on the way out. Writers go through a
// temporary file that is renamed into place, so a failed save leaves no
// half-written file behind.
#pragma once

#include <TopoDS_Shape.hxx>
#include <optional>
#include <string>
#include <vector>

namespace kernel {

// What reading a STEP file gave: its solids, or why it was refused, and
// what the reader should be told about how it was read.
struct StepReading {
  // In centimetres, in the file's order; empty when refused.
  std::vector<TopoDS_Shape> solids;
  // Why the file was refused, a phrase ("the file holds no solid"); empty
  // when it was read.
  std::string refusal;
  // Remarks on a file that was read ("the file declares no length unit...").
  std::vector<std::string> notes;
};

// Reads a STEP file in this process. Every solid is checked (see
// solid_soundness.h) and the file is refused when one is unsound, when the
// file is damaged or its length unit absurd (see step_model_checks.h), or
// when it holds no solid. OCCT's translator may still crash, overflow its
// stack or loop on a hostile file: the host reads user files in a child
// process (isolated_step_reading.h).
StepReading readStepChecked(const std::string& path);

// The solids of readStepChecked, empty optional when it refused the file.
std::optional<std::vector<TopoDS_Shape>> readStep(const std::string& path);

// Writes the shapes (in centimetres) as one STEP file in millimetres.
bool writeStep(const std::vector<TopoDS_Shape>& shapes, const std::string& path);

// Meshes the shape (in centimetres) and writes it as a binary STL in
// millimetres.
bool writeStl(const TopoDS_Shape& shape, const std::string& path);

}  // namespace kernel
