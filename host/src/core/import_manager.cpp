// Importing STEP files: every solid of the file becomes a body of the target
// component, or nothing changes when the file can't be read.
//
// The file is translated by the reader program in a child process (see
// kernel/isolated_step_reading.h), so that no file can take the host down.
// A refusal, and any remark on how a file was read, is shown to the user as
// a message box, as the host shows its own messages.
#include <adsk/core/UserInterface.h>
#include <adsk/host/ImportSettings.h>

#include <filesystem>

#include "core/faults.h"
#include "core/import_manager_impl.h"
#include "design/design_impl.h"
#include "kernel/isolated_step_reading.h"
#include "ui/user_interface_impl.h"

namespace adsk {
namespace detail {
namespace {

constexpr char kImportTitle[] = "Import";

class STEPImportOptionsImpl : public Object<core::STEPImportOptions> {
 public:
  explicit STEPImportOptionsImpl(std::string filename) : filename_(std::move(filename)) {}
  std::string filename() const override { return filename_; }

 private:
  std::string filename_;
};

void showMessage(const std::string& text, core::MessageBoxIconTypes icon) {
  if (UserInterfaceImpl* ui = runningUserInterface())
    ui->messageBox(text, kImportTitle, core::OKButtonType, icon);
}

// The reader's test flags, set through fault injection: a translator that
// crashes, hangs or runs out of memory.
std::vector<std::string> readerTestFlags() {
  std::vector<std::string> flags;
  if (faultInjected("StepReader::crash")) flags.push_back("--test-abort");
  if (faultInjected("StepReader::hang")) flags.push_back("--test-hang");
  if (faultInjected("StepReader::exhaustMemory")) flags.push_back("--test-exhaust-memory");
  return flags;
}

}  // namespace

core::Ptr<core::STEPImportOptions> ImportManagerImpl::createSTEPImportOptions(const std::string& filename) {
  if (faultInjected("ImportManager::createSTEPImportOptions")) return nullptr;
  return make<STEPImportOptionsImpl>(filename);
}

bool ImportManagerImpl::importToTarget(const core::Ptr<core::ImportOptions>& importOptions,
                                       const core::Ptr<core::Base>& target) {
  auto* component = dynamic_cast<ComponentImpl*>(target.get());
  if (!importOptions || !component || faultInjected("ImportManager::importToTarget")) return false;
  const std::string path = importOptions->filename();
  const std::string name = std::filesystem::path(path).filename().string();
  const host::StepReaderLimits limits = host::stepReaderLimits();
  const kernel::StepReading reading = kernel::readStepIsolated(
      path, host::stepReaderProgram(), readerTestFlags(), {limits.seconds, limits.megabytes});
  if (!reading.refusal.empty()) {
    showMessage("\"" + name + "\" was not imported: " + reading.refusal + ".", core::WarningIconType);
    return false;
  }
  for (const std::string& note : reading.notes)
    showMessage("\"" + name + "\": " + note, core::InformationIconType);
  for (const TopoDS_Shape& solid : reading.solids) component->addBody(solid);
  return true;
}

}  // namespace detail
}  // namespace adsk
