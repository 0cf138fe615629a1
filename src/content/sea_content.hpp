#pragma once

#include <functional>

namespace tw {
class World;
class Node;
}  // namespace tw

namespace tw::content {

/// Registers the hook templates the gear names and one fish template per species of the catalogue.
void RegisterSeaTemplates(World& world);

/// Places the sea under the boat: the spawners by depth band, the rocks, coral and walls, and the money chests,
/// which pay through `claim_menu`.
void PlaceSea(World& world, std::function<void(int money)> claim_menu);

}  // namespace tw::content
