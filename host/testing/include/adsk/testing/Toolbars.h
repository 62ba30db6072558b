// Test support: shaping the toolbars the way another host set-up has them.
#pragma once

#include <string>

namespace adsk {
namespace testing {

// Takes a tab out of a workspace's toolbar; false when there is none.
bool removeToolbarTab(const std::string& workspaceId, const std::string& tabId);

}  // namespace testing
}  // namespace adsk
