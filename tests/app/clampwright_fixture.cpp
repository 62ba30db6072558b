// Running the program and reading its files back.
#include "clampwright_fixture.h"

#include <sys/wait.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gp_Pln.hxx>
#include <limits>
#include <mutex>
#include <sstream>

namespace app_test {
namespace fs = std::filesystem;
namespace {

// Relative precision of the volume integration.
constexpr double kVolumePrecision = 1e-9;

// Between single quotes the shell gives no character a meaning, and a single quote can't be
// escaped there. So each one closes the quoting, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file that can't be opened reads as empty text, without an error.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs its body once per process, however many files are read or written. Removing the stream
// printers keeps OCCT's own messages out of the test output.
void prepareTranslator() {
  static std::once_flag once;
  std::call_once(once, [] {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    STEPControl_Controller::Init();
  });
}

}  // namespace

ProgramRun clampwright(const std::vector<std::string>& arguments) {
  // The captured output lies outside the working directory, so that a listing of the test's folder
  // shows only what the program wrote. The process id keeps test processes running at the same
  // time apart.
  const fs::path captured = fs::temp_directory_path() / ("clampwright-run-" + std::to_string(getpid()));
  fs::create_directories(captured);
  std::string command = quoted(CLAMPWRIGHT_PROGRAM);
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " >" + quoted((captured / "out").string()) + " 2>" + quoted((captured / "err").string()) +
             " </dev/null";
  const int status = std::system(command.c_str());
  ProgramRun run;
  // std::system gives a wait status, not the exit code: on Linux an exit with 5 arrives as 1280,
  // and WEXITSTATUS makes it 5 again. An end other than a normal exit gives -1.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = contents(captured / "out");
  run.err = contents(captured / "err");
  fs::remove_all(captured);
  return run;
}

// An unreadable file and one without solids, such as a lone face, both give an empty list.
std::vector<TopoDS_Shape> readStepSolids(const fs::path& file) {
  prepareTranslator();
  STEPControl_Reader reader;
  std::vector<TopoDS_Shape> solids;
  if (reader.ReadFile(file.c_str()) != IFSelect_RetDone) return solids;
  reader.TransferRoots();
  for (int i = 1; i <= reader.NbShapes(); ++i)
    for (TopExp_Explorer it(reader.Shape(i), TopAbs_SOLID); it.More(); it.Next())
      solids.push_back(it.Current());
  return solids;
}

void writeStep(const TopoDS_Shape& shape, const fs::path& file, const char* unit) {
  prepareTranslator();
  // The unit is a process-wide parameter that exists only once the STEP controller is initialised,
  // hence the call above. It must be set before the writer transfers the shape.
  Interface_Static::SetCVal("write.step.unit", unit);
  STEPControl_Writer writer;
  writer.Transfer(shape, STEPControl_AsIs);
  ASSERT_EQ(writer.Write(file.c_str()), IFSelect_RetDone);
  Interface_Static::SetCVal("write.step.unit", "MM");
}

double volume(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::VolumeProperties(shape, properties, kVolumePrecision);
  return properties.Mass();
}

// The precision named for volumes bounds the surface integration too.
double area(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties, kVolumePrecision);
  return properties.Mass();
}

// The divergence theorem over the triangles: each adds the signed volume of
// the tetrahedron it spans with the origin.
double stlVolume(const fs::path& file) {
  const Handle(Poly_Triangulation) mesh = RWStl::ReadFile(file.c_str());
  // NaN fails every comparison, so an unreadable mesh can't pass a check for nearness.
  if (mesh.IsNull()) return std::numeric_limits<double>::quiet_NaN();
  double sum = 0.0;
  for (int i = 1; i <= mesh->NbTriangles(); ++i) {
    int a = 0, b = 0, c = 0;
    mesh->Triangle(i).Get(a, b, c);
    const gp_XYZ p = mesh->Node(a).XYZ(), q = mesh->Node(b).XYZ(), r = mesh->Node(c).XYZ();
    // The triangle (1,0,0), (0,1,0), (0,0,1) adds 1/6; with two corners swapped it adds -1/6. Over
    // a closed mesh the parts outside the body cancel, so the origin may lie anywhere.
    sum += p.Dot(q.Crossed(r)) / 6.0;
  }
  return sum;
}

// Shapes that don't meet give 0; a failed operation gives NaN, which fails a less-than check as
// well.
double commonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepAlgoAPI_Common common(a, b);
  return common.IsDone() ? volume(common.Shape()) : std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

double numberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  // strtod skips leading blanks and stops at the first character that isn't part of the number, so
  // a unit behind it does no harm.
  return std::strtod(text.c_str() + at + label.size(), nullptr);
}

// The paths are relative: the working directory must already be the test's folder, with inputs/ in
// it.
void writeInputs() {
  std::ofstream("inputs/garbage.step") << "ISO-10303-21;\nHEADER;\nthis is no STEP file\n";
  writeStep(BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 10).Face(), "inputs/face.step");
  writeStep(BRepPrimAPI_MakeBox(gp_Pnt(-100, -100, -50), 200, 80, 40).Shape(), "inputs/one_jaw.step");
}

// A folder that can't be opened gives an empty list instead of an exception. The names are sorted
// because directory iteration has no set order and tests compare whole lists.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace app_test
