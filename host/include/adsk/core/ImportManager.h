// adsk::core::ImportManager: bringing parts from files into the design.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace core {

class ImportOptions : public Base {
 public:
  static const char* classType() { return "adsk::core::ImportOptions"; }
  virtual std::string filename() const = 0;
};

class STEPImportOptions : public ImportOptions {
 public:
  static const char* classType() { return "adsk::core::STEPImportOptions"; }
};

class ImportManager : public Base {
 public:
  static const char* classType() { return "adsk::core::ImportManager"; }

  virtual Ptr<STEPImportOptions> createSTEPImportOptions(const std::string& filename) = 0;
  // Adds the file's solids to the target component as bodies, in
  // centimetres. False, and nothing added, when the file can't be read.
  virtual bool importToTarget(const Ptr<ImportOptions>& importOptions, const Ptr<Base>& target) = 0;
};

}  // namespace core
}  // namespace adsk
