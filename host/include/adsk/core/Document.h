// adsk::core documents and the products they hold (a design is one).
#pragma once

#include <adsk/core/Base.h>

#include <cstddef>
#include <string>

namespace adsk {
namespace core {

class Products;

class Product : public Base {
 public:
  static const char* classType() { return "adsk::core::Product"; }
  // "DesignProductType" for a design.
  virtual std::string productType() const = 0;
};

class Products : public Base {
 public:
  static const char* classType() { return "adsk::core::Products"; }
  virtual size_t count() const = 0;
  // Empty past the end.
  virtual Ptr<Product> item(size_t index) const = 0;
};

class Document : public Base {
 public:
  static const char* classType() { return "adsk::core::Document"; }
  virtual std::string name() const = 0;
  virtual Ptr<Products> products() const = 0;
};

}  // namespace core
}  // namespace adsk
