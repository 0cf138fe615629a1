/*
 * Matches the active scene's name exactly against the hub's name constant.
 */
#include "processing/customers/hub_world.hpp"

#include "platform/core/world.hpp"

namespace tw {

bool IsHubWorld(const World& world) { return world.ActiveSceneName() == kCustomerHubScene; }

}  // namespace tw
