// adsk::core::Application: the running host, reached through get().
#pragma once

#include <adsk/core/Base.h>

namespace adsk {
namespace core {

class Document;
class ImportManager;
class MeasureManager;
class Preferences;
class Product;
class UserInterface;

class Application : public Base {
 public:
  static const char* classType() { return "adsk::core::Application"; }

  // The running application; empty while the host is not started.
  static Ptr<Application> get();

  virtual Ptr<Document> activeDocument() const = 0;
  virtual Ptr<Product> activeProduct() const = 0;
  virtual Ptr<MeasureManager> measureManager() const = 0;
  virtual Ptr<ImportManager> importManager() const = 0;
  virtual Ptr<UserInterface> userInterface() const = 0;
  virtual Ptr<Preferences> preferences() const = 0;
};

}  // namespace core
}  // namespace adsk
