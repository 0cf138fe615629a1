#pragma once

namespace tw {
class AdsControl;
class Node;
}  // namespace tw

namespace tw::content {

/// Adds the native-ad loader to the hub's object, which survives scene loads, and hands it to the hub. The loader
/// reaches the native-ad service through the world's services.
void PlaceNativeAds(Node& hub_node, AdsControl& hub);

}  // namespace tw::content
