// The engine's access to the user's open design.
#pragma once

#include <adsk/core/CoreAll.h>
#include <adsk/fusion/FusionAll.h>

namespace util {

// The active document's design product; empty when the document has none.
// Throws std::exception when there is no application, document or products.
adsk::core::Ptr<adsk::fusion::Design> find_design();

// The design's root component; empty when there is no design.
adsk::core::Ptr<adsk::fusion::Component> root_component();

}  // namespace util
