// Finding several inputs of one kind at once, for the readers and writers
// that must see every input before they touch any.
#pragma once

#include <adsk/core/CommandInput.h>
#include <adsk/core/CommandInputs.h>
#include <adsk/core/Ptr.h>

#include <array>
#include <cstddef>

namespace shell {

// Each id found as a T, in order; false at the first that is missing or of
// another kind.
template <class T, size_t N>
bool find_inputs(const adsk::core::Ptr<adsk::core::CommandInputs>& inputs,
                 const std::array<const char*, N>& ids, std::array<adsk::core::Ptr<T>, N>& found) {
  for (size_t i = 0; i < N; ++i) {
    found[i] = inputs->itemById(ids[i]);
    if (!found[i]) return false;
  }
  return true;
}

}  // namespace shell
