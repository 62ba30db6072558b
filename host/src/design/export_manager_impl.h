// The design's export manager: bodies to STEP and STL files.
#pragma once

#include <adsk/fusion/ExportManager.h>

#include "core/object.h"

namespace adsk {
namespace detail {

class DesignImpl;

class ExportManagerImpl : public Object<fusion::ExportManager> {
 public:
  core::Ptr<fusion::STEPExportOptions> createSTEPExportOptions(
      const std::string& filename, const core::Ptr<core::Base>& geometry) override;
  core::Ptr<fusion::STLExportOptions> createSTLExportOptions(const core::Ptr<core::Base>& geometry,
                                                             const std::string& filename) override;
  bool execute(const core::Ptr<fusion::ExportOptions>& exportOptions) override;
};

}  // namespace detail
}  // namespace adsk
