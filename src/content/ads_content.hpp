#pragma once

#include <filesystem>

namespace tw {
class World;
}

namespace tw::content {

struct AdsStartupOptions {
  /// Whether the start-up gate also waits for the first app-open ad load.
  bool wait_open_ads = true;
};

/// The embedded default remote configuration document.
std::filesystem::path DefaultRemoteConfigPath();
std::filesystem::path DefaultAdsSimPath();

/// Places the start-up gate, the remote configuration controller, the ads hub and the ad placements in the scene being
/// built, with the ad-break overlay and the simulated networks' full-screen ad on canvases of their own. The
/// controller, the hub, the placements and the two canvases survive scene loads; the gate goes with the loading
/// scene. The full-screen ad waits for the player's close only when the run has a live pointer. They reach the
/// remote configuration service, the ad networks and the attribution sink through the world's services.
void PlaceAdsStartup(World& world, const AdsStartupOptions& options);

}  // namespace tw::content
