// The import manager: STEP files into the design.
#pragma once

#include <adsk/core/ImportManager.h>

#include "core/object.h"

namespace adsk {
namespace detail {

class ImportManagerImpl : public Object<core::ImportManager> {
 public:
  core::Ptr<core::STEPImportOptions> createSTEPImportOptions(const std::string& filename) override;
  bool importToTarget(const core::Ptr<core::ImportOptions>& importOptions,
                      const core::Ptr<core::Base>& target) override;
};

}  // namespace detail
}  // namespace adsk
