#pragma once

namespace tw {
class AdsControl;
class Node;
class World;
}  // namespace tw

namespace tw::content {

/// Puts the bid-matched mediation strategy on the hub's node (which survives scene loads) and hands it to the hub
/// as its strategy 0. Call before the hub is initialised.
void PlaceBidMediation(World& world, Node& hub_node, AdsControl& hub);

}  // namespace tw::content
