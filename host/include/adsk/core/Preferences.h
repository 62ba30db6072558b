// adsk::core preferences: the host's settings as an add-in may read them.
// The general preferences know the folder under which the host keeps the
// user's scripts and add-ins (its "Scripts" and "AddIns" folders).
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace core {

class GeneralPreferences : public Base {
 public:
  static const char* classType() { return "adsk::core::GeneralPreferences"; }
  // Without a trailing separator; empty when the host keeps none.
  virtual std::string scriptsAndAddInsFolder() const = 0;
};

class Preferences : public Base {
 public:
  static const char* classType() { return "adsk::core::Preferences"; }
  virtual Ptr<GeneralPreferences> generalPreferences() const = 0;
};

}  // namespace core
}  // namespace adsk
