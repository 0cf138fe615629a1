#pragma once

#include <string>

namespace tw {

class NativeAdWatcher;
class Node;
class World;

/// Builds one native-ad panel under `parent` (a canvas or an element of one): the panel object named `name` with
/// its holder for `tag` and its watcher, and below it the ad view "AdView" with a background, the headline
/// "Headline" and the picture "Picture". The panel is active when this returns, so its watcher fetches before its
/// first frame.
NativeAdWatcher* BuildNativeAdPanel(World& world, Node* parent, const std::string& name, const std::string& tag);

}  // namespace tw
