// Exporting bodies: the options name a file and what goes into it (a body,
// or a component for all its bodies); execute reads the geometry as it is at
// that moment and writes it through the kernel's writers, which write to a
// temporary file and rename it into place.
#include <vector>

#include "core/faults.h"
#include "design/design_impl.h"
#include "design/export_manager_impl.h"
#include "kernel/step_io.h"

namespace adsk {
namespace detail {
namespace {

// What an export writes: one body, or every body of a component.
class ExportGeometry {
 public:
  explicit ExportGeometry(const core::Ptr<core::Base>& geometry)
      : body_(geometry), component_(dynamic_cast<ComponentImpl*>(geometry.get())) {}

  bool isBodyOrComponent() const { return implOf<BRepBodyImpl>(body_) || component_; }
  bool isBody() const { return implOf<BRepBodyImpl>(body_) != nullptr; }
  // The shapes to write; empty when the geometry has left the design.
  std::vector<TopoDS_Shape> shapes() const {
    std::vector<TopoDS_Shape> shapes;
    if (auto* body = implOf<BRepBodyImpl>(body_)) {
      if (body->isValid()) shapes.push_back(body->shape());
    } else if (component_) {
      for (const core::Ptr<fusion::BRepBody>& held : *component_->bodyList())
        shapes.push_back(static_cast<BRepBodyImpl&>(*held).shape());
    }
    return shapes;
  }

 private:
  core::Ptr<fusion::BRepBody> body_;
  core::Ptr<ComponentImpl> component_;
};

template <class Interface>
class ExportOptionsImpl : public Object<Interface> {
 public:
  ExportOptionsImpl(std::string filename, ExportGeometry geometry)
      : filename_(std::move(filename)), geometry_(std::move(geometry)) {}
  std::string filename() const override { return filename_; }
  const ExportGeometry& geometry() const { return geometry_; }

 private:
  std::string filename_;
  ExportGeometry geometry_;
};

using STEPExportOptionsImpl = ExportOptionsImpl<fusion::STEPExportOptions>;
using STLExportOptionsImpl = ExportOptionsImpl<fusion::STLExportOptions>;

}  // namespace

core::Ptr<fusion::STEPExportOptions> ExportManagerImpl::createSTEPExportOptions(
    const std::string& filename, const core::Ptr<core::Base>& geometry) {
  if (faultInjected("ExportManager::createSTEPExportOptions")) return nullptr;
  core::Ptr<core::Base> what = geometry ? geometry : core::Ptr<core::Base>(runningRootComponent());
  ExportGeometry exported(what);
  if (filename.empty() || !exported.isBodyOrComponent()) return nullptr;
  return make<STEPExportOptionsImpl>(filename, exported);
}

core::Ptr<fusion::STLExportOptions> ExportManagerImpl::createSTLExportOptions(
    const core::Ptr<core::Base>& geometry, const std::string& filename) {
  if (faultInjected("ExportManager::createSTLExportOptions")) return nullptr;
  ExportGeometry exported(geometry);
  if (filename.empty() || !exported.isBody()) return nullptr;
  return make<STLExportOptionsImpl>(filename, exported);
}

bool ExportManagerImpl::execute(const core::Ptr<fusion::ExportOptions>& exportOptions) {
  if (!exportOptions || faultInjected("ExportManager::execute")) return false;
  if (auto* step = implOf<STEPExportOptionsImpl>(exportOptions)) {
    const std::vector<TopoDS_Shape> shapes = step->geometry().shapes();
    return !shapes.empty() && kernel::writeStep(shapes, step->filename());
  }
  if (auto* stl = implOf<STLExportOptionsImpl>(exportOptions)) {
    const std::vector<TopoDS_Shape> shapes = stl->geometry().shapes();
    return shapes.size() == 1 && kernel::writeStl(shapes.front(), stl->filename());
  }
  return false;
}

core::Ptr<fusion::ExportManager> DesignImpl::exportManager() const {
  if (faultInjected("Design::exportManager")) return nullptr;
  return make<ExportManagerImpl>();
}

}  // namespace detail
}  // namespace adsk
