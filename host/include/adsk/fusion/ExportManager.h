// adsk::fusion::ExportManager: saving bodies of the design to files.
//
// STEP files are written in millimetres; STL files are meshed finely enough
// to look at. Files are written to a temporary name and renamed into place,
// so a failed save leaves no half-written file.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace fusion {

class ExportOptions : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExportOptions"; }
  virtual std::string filename() const = 0;
};

class STEPExportOptions : public ExportOptions {
 public:
  static const char* classType() { return "adsk::fusion::STEPExportOptions"; }
};

class STLExportOptions : public ExportOptions {
 public:
  static const char* classType() { return "adsk::fusion::STLExportOptions"; }
};

class ExportManager : public core::Base {
 public:
  static const char* classType() { return "adsk::fusion::ExportManager"; }

  // geometry: a BRepBody, or a Component for all its bodies (the root
  // component when none is given). Empty for anything else.
  virtual core::Ptr<STEPExportOptions> createSTEPExportOptions(
      const std::string& filename, const core::Ptr<core::Base>& geometry = nullptr) = 0;
  // geometry: a BRepBody.
  virtual core::Ptr<STLExportOptions> createSTLExportOptions(const core::Ptr<core::Base>& geometry,
                                                             const std::string& filename) = 0;
  // False when the geometry has left the design or the file can't be
  // written.
  virtual bool execute(const core::Ptr<ExportOptions>& exportOptions) = 0;
};

}  // namespace fusion
}  // namespace adsk
