// adsk::fusion::Design: the design product of a document.
#pragma once

#include <adsk/core/Document.h>

namespace adsk {
namespace fusion {

class Component;
class ExportManager;

class Design : public core::Product {
 public:
  static const char* classType() { return "adsk::fusion::Design"; }
  virtual core::Ptr<Component> rootComponent() const = 0;
  virtual core::Ptr<ExportManager> exportManager() const = 0;
};

}  // namespace fusion
}  // namespace adsk
