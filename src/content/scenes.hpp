#pragma once

#include "content/ads_content.hpp"

namespace tw {
class World;
}

namespace tw::content {

/// What the scenes need from the command line.
struct GameOptions {
  AdsStartupOptions ads;
};

/// Registers every scene and template of the game with the world.
void RegisterScenes(World& world, const GameOptions& options);

/// Build indexes and names of the game's scenes.
inline constexpr int kLoadingSceneIndex = 0;
inline constexpr const char* kLoadingSceneName = "0_Loading";
inline constexpr int kHubSceneIndex = 1;
inline constexpr const char* kHubSceneName = "1_Hub World";
inline constexpr int kProcessingSceneIndex = 2;
inline constexpr const char* kProcessingSceneName = "2_Processing";

}  // namespace tw::content
