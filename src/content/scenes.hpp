#pragma once

namespace tw {
class World;
}

namespace tw::content {

/// Registers every scene and template of the game with the world.
void RegisterScenes(World& world);

/// Build index and name of the first scene of a run.
inline constexpr int kLoadingSceneIndex = 0;
inline constexpr const char* kLoadingSceneName = "0_Loading";

}  // namespace tw::content
