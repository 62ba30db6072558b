// Test support over the running design.
#include <adsk/testing/Bodies.h>

#include <stdexcept>

#include "design/brep_impl.h"
#include "design/design_impl.h"

namespace adsk {
namespace testing {

// Reaches through the public handles to the running host's own objects, so that tests can add
// bodies, read shapes and edit the product list. The functions that need the host look it up on
// each call and throw std::logic_error when there is none; shapeOf needs only its handle.
core::Ptr<fusion::BRepBody> addBody(const TopoDS_Shape& shape, const std::string& name) {
  detail::ComponentImpl* root = detail::runningRootComponent();
  if (!root) throw std::logic_error("addBody: the host is not running");
  return root->addBody(shape, name);
}

TopoDS_Shape shapeOf(const core::Ptr<fusion::BRepBody>& body) {
  auto* impl = detail::implOf<detail::BRepBodyImpl>(body);
  return impl ? impl->shape() : TopoDS_Shape();
}

void insertProduct(size_t position, const std::string& productType) {
  detail::ApplicationImpl* application = detail::runningApplication();
  if (!application) throw std::logic_error("insertProduct: the host is not running");
  auto& products = *application->document()->productList();
  // A position past the end is clamped: with one product in the list, position 5 becomes 1 and the
  // new product goes last.
  products.insert(products.begin() + static_cast<std::ptrdiff_t>(std::min(position, products.size())),
                  detail::make<detail::ForeignProductImpl>(productType));
}

bool removeProduct(size_t position) {
  detail::ApplicationImpl* application = detail::runningApplication();
  if (!application) throw std::logic_error("removeProduct: the host is not running");
  auto& products = *application->document()->productList();
  // A position equal to the size is refused too, as end() can't be erased.
  if (position >= products.size()) return false;
  products.erase(products.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

}  // namespace testing
}  // namespace adsk
