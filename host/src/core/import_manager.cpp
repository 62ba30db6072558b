// Importing STEP files: every solid of the file becomes a body of the target
// component, or nothing changes when the file can't be read. A file that
// reads but holds no solid imports nothing, as the host imports it.
#include "core/faults.h"
#include "core/import_manager_impl.h"
#include "design/design_impl.h"
#include "kernel/step_io.h"

namespace adsk {
namespace detail {
namespace {

class STEPImportOptionsImpl : public Object<core::STEPImportOptions> {
 public:
  explicit STEPImportOptionsImpl(std::string filename) : filename_(std::move(filename)) {}
  std::string filename() const override { return filename_; }

 private:
  std::string filename_;
};

}  // namespace

core::Ptr<core::STEPImportOptions> ImportManagerImpl::createSTEPImportOptions(const std::string& filename) {
  if (faultInjected("ImportManager::createSTEPImportOptions")) return nullptr;
  return make<STEPImportOptionsImpl>(filename);
}

bool ImportManagerImpl::importToTarget(const core::Ptr<core::ImportOptions>& importOptions,
                                       const core::Ptr<core::Base>& target) {
  auto* component = dynamic_cast<ComponentImpl*>(target.get());
  if (!importOptions || !component || faultInjected("ImportManager::importToTarget")) return false;
  std::optional<std::vector<TopoDS_Shape>> solids = kernel::readStep(importOptions->filename());
  if (!solids) return false;
  for (const TopoDS_Shape& solid : *solids) component->addBody(solid);
  return true;
}

}  // namespace detail
}  // namespace adsk
