#include "content/scenes.hpp"

#include "platform/core/world.hpp"

namespace tw::content {

void RegisterScenes(World& world) {
  world.Scenes().Register(kLoadingSceneIndex, kLoadingSceneName, [](World& w) { w.CreateNode("Loading"); });
}

}  // namespace tw::content
