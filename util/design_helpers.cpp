// The active design and its root component.
#include "util/design_helpers.h"

#include <string>

namespace util {
namespace {

const std::string kDesignProductType = "DesignProductType";

}  // namespace

adsk::core::Ptr<adsk::fusion::Design> find_design() {
  adsk::core::Ptr<adsk::core::Products> products = adsk::core::Application::get()->activeDocument()->products();
  for (size_t index = 0; index < products->count(); ++index) {
    adsk::core::Ptr<adsk::core::Product> product = products->item(index);
    if (product->productType() == kDesignProductType) return product;
  }
  return nullptr;
}

adsk::core::Ptr<adsk::fusion::Component> root_component() {
  adsk::core::Ptr<adsk::fusion::Design> design = find_design();
  if (!design) return nullptr;
  return design->rootComponent();
}

}  // namespace util
