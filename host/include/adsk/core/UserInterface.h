// adsk::core::UserInterface: the host's user interface as an add-in sees it:
// its workspaces (with their toolbars), the command definitions, and message
// boxes.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace core {

class CommandDefinitions;
class Workspaces;

enum MessageBoxButtonTypes {
  OKButtonType = 0,
  OKCancelButtonType = 1,
  RetryCancelButtonType = 2,
  YesNoButtonType = 3,
  YesNoCancelButtonType = 4
};

enum MessageBoxIconTypes {
  NoIconIconType = 0,
  InformationIconType = 1,
  WarningIconType = 2,
  CriticalIconType = 3,
  QuestionIconType = 4
};

enum DialogResults { DialogError = -1, DialogOK = 0, DialogCancel = 1, DialogYes = 2, DialogNo = 3 };

class UserInterface : public Base {
 public:
  static const char* classType() { return "adsk::core::UserInterface"; }

  virtual Ptr<Workspaces> workspaces() const = 0;
  virtual Ptr<CommandDefinitions> commandDefinitions() const = 0;

  // Shows a modal box and answers the button the user pressed.
  virtual DialogResults messageBox(const std::string& text, const std::string& title = "",
                                   MessageBoxButtonTypes buttons = OKButtonType,
                                   MessageBoxIconTypes icon = NoIconIconType) = 0;
};

}  // namespace core
}  // namespace adsk
