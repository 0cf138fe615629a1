#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tw {
class World;
}

namespace tw::content {

/// How the ad networks answer: demo draws from assets/config/ads_sim.json, every load filled, or none filled.
enum class AdsStartupMode { Demo, ScriptedFill, NoFill };

struct AdsStartupOptions {
  /// A file or an http(s):// URL; empty: the embedded default assets/config/remote.json.
  std::string remote_config;
  AdsStartupMode ads = AdsStartupMode::Demo;
  /// Where attribution.jsonl goes; empty: no file (the installed attribution sink, if any, is kept).
  std::filesystem::path data_dir;
  std::uint64_t seed = 0;
  /// Whether the start-up gate also waits for the first app-open ad load.
  bool wait_open_ads = true;
};

/// The embedded default remote configuration document.
std::filesystem::path DefaultRemoteConfigPath();
std::filesystem::path DefaultAdsSimPath();

/// Installs the remote configuration service, the two simulated ad networks and the attribution sink, and places
/// the start-up gate, the remote configuration controller, the ads hub and the ad placements in the scene being
/// built, with the ad-break overlay and the simulated networks' full-screen ad on canvases of their own. The
/// controller, the hub, the placements and the two canvases survive scene loads; the gate goes with the loading
/// scene. The full-screen ad waits for the player's close only when the run has a live pointer.
void PlaceAdsStartup(World& world, const AdsStartupOptions& options);

}  // namespace tw::content
