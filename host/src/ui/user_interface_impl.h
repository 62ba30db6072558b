// The host's user interface and preferences, one of each per application.
//
// The user interface starts as the host's does for a design: the workspace
// "FusionSolidEnvironment" with its "SolidTab" and "ToolsTab" tabs, the
// scripts and add-ins panel in the tools tab, and the host's own command
// behind that panel's button.
#pragma once

#include <adsk/core/CommandDefinitions.h>
#include <adsk/core/Preferences.h>
#include <adsk/core/UserInterface.h>
#include <adsk/core/Workspaces.h>
#include <adsk/host/HostUserInterface.h>

#include <string>
#include <vector>

#include "core/collection.h"

namespace adsk {
namespace detail {

class UserInterfaceImpl : public Object<core::UserInterface> {
 public:
  UserInterfaceImpl();

  core::Ptr<core::Workspaces> workspaces() const override;
  core::Ptr<core::CommandDefinitions> commandDefinitions() const override;
  // Records the box; the stand-in's user presses the first button.
  core::DialogResults messageBox(const std::string& text, const std::string& title,
                                 core::MessageBoxButtonTypes buttons,
                                 core::MessageBoxIconTypes icon) override;

  // The stand-in's side.
  const SharedList<core::Workspace>& workspaceList() const { return workspaces_; }
  const SharedList<core::CommandDefinition>& definitionList() const { return definitions_; }
  const std::vector<host::MessageBoxRecord>& shownMessageBoxes() const { return messageBoxes_; }

 private:
  SharedList<core::Workspace> workspaces_ = makeSharedList<core::Workspace>();
  SharedList<core::CommandDefinition> definitions_ = makeSharedList<core::CommandDefinition>();
  std::vector<host::MessageBoxRecord> messageBoxes_;
};

class GeneralPreferencesImpl : public Object<core::GeneralPreferences> {
 public:
  std::string scriptsAndAddInsFolder() const override;

  // The stand-in's side.
  void setScriptsAndAddInsFolder(std::string folder) { scriptsAndAddInsFolder_ = std::move(folder); }

 private:
  std::string scriptsAndAddInsFolder_;
};

class PreferencesImpl : public Object<core::Preferences> {
 public:
  PreferencesImpl() : general_(make<GeneralPreferencesImpl>()) {}
  core::Ptr<core::GeneralPreferences> generalPreferences() const override;

  // The stand-in's side.
  GeneralPreferencesImpl& general() const { return *general_; }

 private:
  core::Ptr<GeneralPreferencesImpl> general_;
};

// The running application's user interface and preferences, or null while
// the host is stopped.
UserInterfaceImpl* runningUserInterface();
PreferencesImpl* runningPreferences();

}  // namespace detail
}  // namespace adsk
