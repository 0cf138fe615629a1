#pragma once

namespace tw {
class AdsControl;
class Node;
class World;
}  // namespace tw

namespace tw::content {

/// Installs the simulated native-ad services (answering as the installed second network does, with the creatives
/// of assets/config/ads_sim.json) and adds the native-ad loader to the hub's object, which survives scene loads,
/// and hands it to the hub. Call it after the second network is installed.
void PlaceNativeAds(World& world, Node& hub_node, AdsControl& hub);

}  // namespace tw::content
