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

// The solids of a STEP file, in centimetres, in the file's order (none for a
// file without a solid); empty optional when the file cannot be read.
std::optional<std::vector<TopoDS_Shape>> readStep(const std::string& path);

// Writes the shapes (in centimetres) as one STEP file in millimetres.
bool writeStep(const std::vector<TopoDS_Shape>& shapes, const std::string& path);

// Meshes the shape (in centimetres) and writes it as a binary STL in
// millimetres.
bool writeStl(const TopoDS_Shape& shape, const std::string& path);

}  // namespace kernel
