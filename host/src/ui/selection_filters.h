// Which entities a selection input's filters let the user pick.
#pragma once

#include <adsk/core/Base.h>

#include <string>

namespace adsk {
namespace detail {

bool isSelectionFilter(const std::string& filter);
// False for an unknown filter or an empty handle.
bool passesSelectionFilter(const std::string& filter, const core::Ptr<core::Base>& entity);

}  // namespace detail
}  // namespace adsk
