// STEP and STL exchange in the host's centimetres.
//
// STEP is always read in millimetres and scaled to centimetres here: the
// reader's own unit conversion turned a real part into an open shell when
// asked for centimetres, while millimetres read it as a solid.
#include "kernel/step_io.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <cstdio>
#include <filesystem>
#include <gp_Trsf.hxx>
#include <mutex>

#include "kernel/solid_soundness.h"
#include "kernel/step_model_checks.h"

namespace kernel {
namespace {

constexpr double kCentimetresPerMillimetre = 0.1;
// Chordal deflection of STL meshes, in cm: fine enough to look at.
constexpr double kStlLinearDeflection = 0.001;
// Angular deflection of STL meshes, in radians (about 5.7 degrees).
constexpr double kStlAngularDeflection = 0.1;

// The translator prints statistics to stdout; the host is a quiet library.
// Its unit setting also takes effect only once the controller is initialised.
void prepareTranslator() {
  static std::once_flag once;
  std::call_once(once, [] {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("xstep.cascade.unit", "MM");
    Interface_Static::SetCVal("write.step.unit", "MM");
  });
}

TopoDS_Shape scaled(const TopoDS_Shape& shape, double factor) {
  gp_Trsf scale;
  scale.SetScale(gp_Pnt(0, 0, 0), factor);
  return BRepBuilderAPI_Transform(shape, scale, /*theCopy=*/true).Shape();
}

// Runs `write(temporary)` and renames the temporary file onto `path` only
// when the write succeeded.
template <typename Write>
bool writeAtomically(const std::string& path, Write write) {
  const std::string temporary = path + ".partial";
  if (!write(temporary)) {
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

StepReading readStepChecked(const std::string& path) {
  prepareTranslator();
  StepReading reading;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    reading.refusal = "it is not a file that can be read";
    return reading;
  }
  STEPControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
    reading.refusal = "it is not a readable STEP file";
    return reading;
  }
  const StepModelVerdict verdict = checkStepModel(reader.StepModel());
  if (!verdict.refusal.empty()) {
    reading.refusal = verdict.refusal;
    return reading;
  }
  if (!verdict.declaresLengthUnit)
    reading.notes.push_back("The file declares no length unit; it was read in millimetres.");
  reader.TransferRoots();
  for (int i = 1; i <= reader.NbShapes(); ++i) {
    for (TopExp_Explorer it(reader.Shape(i), TopAbs_SOLID); it.More(); it.Next()) {
      const SolidVerdict solid = checkSolid(it.Current());
      if (!solid.refusal.empty()) {
        reading.refusal = solid.refusal;
        reading.solids.clear();
        return reading;
      }
      reading.solids.push_back(scaled(solid.solid, kCentimetresPerMillimetre));
    }
  }
  if (reading.solids.empty()) reading.refusal = "the file holds no solid";
  return reading;
}

std::optional<std::vector<TopoDS_Shape>> readStep(const std::string& path) {
  StepReading reading = readStepChecked(path);
  if (!reading.refusal.empty()) return std::nullopt;
  return std::move(reading.solids);
}

bool writeStep(const std::vector<TopoDS_Shape>& shapes, const std::string& path) {
  prepareTranslator();
  return writeAtomically(path, [&](const std::string& file) {
    STEPControl_Writer writer;
    for (const TopoDS_Shape& shape : shapes) {
      if (writer.Transfer(scaled(shape, 1.0 / kCentimetresPerMillimetre), STEPControl_AsIs) !=
          IFSelect_RetDone)
        return false;
    }
    return writer.Write(file.c_str()) == IFSelect_RetDone;
  });
}

bool writeStl(const TopoDS_Shape& shape, const std::string& path) {
  const TopoDS_Shape inMillimetres = scaled(shape, 1.0 / kCentimetresPerMillimetre);
  BRepMesh_IncrementalMesh mesh(inMillimetres, kStlLinearDeflection / kCentimetresPerMillimetre, false,
                                kStlAngularDeflection);
  if (!mesh.IsDone()) return false;
  return writeAtomically(path, [&](const std::string& file) {
    StlAPI_Writer writer;
    writer.ASCIIMode() = false;
    return writer.Write(inMillimetres, file.c_str());
  });
}

}  // namespace kernel
