// adsk::core::TextBoxCommandInput: a box of text in a dialog.
#pragma once

#include <adsk/core/CommandInput.h>

#include <string>

namespace adsk {
namespace core {

class TextBoxCommandInput : public CommandInput {
 public:
  static const char* classType() { return "adsk::core::TextBoxCommandInput"; }
  // The text as HTML.
  virtual std::string formattedText() const = 0;
  virtual bool formattedText(const std::string& value) = 0;
  virtual int numRows() const = 0;
  virtual bool isReadOnly() const = 0;
};

}  // namespace core
}  // namespace adsk
