// adsk::core workspaces: the host's environments (the solid design one is
// "FusionSolidEnvironment"), each with its own toolbar tabs.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class ToolbarTabs;

class Workspace : public Base {
 public:
  static const char* classType() { return "adsk::core::Workspace"; }
  virtual std::string id() const = 0;
  virtual std::string name() const = 0;
  virtual Ptr<ToolbarTabs> toolbarTabs() const = 0;
};

class Workspaces : public Base {
 public:
  static const char* classType() { return "adsk::core::Workspaces"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<Workspace> item(size_t index) const = 0;
  // Empty when no workspace has that id.
  virtual Ptr<Workspace> itemById(const std::string& id) const = 0;
};

}  // namespace core
}  // namespace adsk
