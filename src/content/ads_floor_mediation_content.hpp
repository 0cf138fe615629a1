#pragma once

namespace tw {
class AdsControl;
class Node;
class World;
}  // namespace tw

namespace tw::content {

/// Adds the floor strategies' components (the MAX side, the AdMob floor list, the AdMob waterfall and the AdMob
/// banner) to the hub's object, which survives scene loads, and hands them to the hub.
void PlaceFloorMediation(World& world, Node& hub_node, AdsControl& hub);

}  // namespace tw::content
