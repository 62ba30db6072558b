// adsk::core command definitions: the commands an add-in registers with the
// host. Each time the user starts a definition's command, the host makes a
// new Command and raises the definition's commandCreated event with it.
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class CommandCreatedEvent;

class CommandDefinition : public Base {
 public:
  static const char* classType() { return "adsk::core::CommandDefinition"; }
  virtual std::string id() const = 0;
  virtual std::string name() const = 0;
  virtual std::string tooltip() const = 0;
  // The folder of the command's icons, as given.
  virtual std::string resourceFolder() const = 0;
  virtual Ptr<CommandCreatedEvent> commandCreated() const = 0;
  // The definition leaves the host; its id becomes free again.
  virtual bool deleteMe() = 0;
};

class CommandDefinitions : public Base {
 public:
  static const char* classType() { return "adsk::core::CommandDefinitions"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<CommandDefinition> item(size_t index) const = 0;
  // Empty when no definition has that id.
  virtual Ptr<CommandDefinition> itemById(const std::string& id) const = 0;
  // A new button definition; empty when the id is empty or already taken.
  virtual Ptr<CommandDefinition> addButtonDefinition(const std::string& id, const std::string& name,
                                                     const std::string& tooltip,
                                                     const std::string& resourceFolder = "") = 0;
};

}  // namespace core
}  // namespace adsk
