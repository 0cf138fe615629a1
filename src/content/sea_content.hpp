#pragma once

#include <functional>

#include "content/sea_data.hpp"

namespace tw {
class World;
class Node;
}  // namespace tw

namespace tw::content {

/// Registers the hook templates the gear names and one fish template per species of the sea, "fish_<name>" in
/// lower case with spaces as underscores.
void RegisterSeaTemplates(World& world, const SeaData& sea);

/// Places the sea under the boat: the spawners "FishSpawner<i>", the rocks, coral and walls, and the money chests,
/// which pay through `claim_menu`.
void PlaceSea(World& world, const SeaData& sea, std::function<void(int money)> claim_menu);

}  // namespace tw::content
