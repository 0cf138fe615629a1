/*
 * Registers the loading, hub and processing scenes with the world as callables that fill a scene
 * when it is loaded. Within each, the order of the calls matters, and a failed first stage leaves
 * the rest unplaced.
 */
#include "content/scenes.hpp"

#include "content/customers_content.hpp"
#include "content/game_state_content.hpp"
#include "content/hub_audio_content.hpp"
#include "content/hub_scene.hpp"
#include "content/loading_screen_content.hpp"
#include "content/menus_screens.hpp"
#include "content/player_services_content.hpp"
#include "content/processing_scene.hpp"
#include "platform/core/world.hpp"

namespace tw::content {

void RegisterScenes(World& world, const GameOptions& options) {
  // The options are captured by copy because the callable outlives this call and its reference.
  world.Scenes().Register(kLoadingSceneIndex, kLoadingSceneName, [options](World& w) {
    // The game state first: the gate's remote values feed the inventory only once both exist.
    if (!PlaceGameState(w)) return;
    PlaceAdsStartup(w, options.ads);
    PlacePlayerServices(w);
    PlaceLoadingScreen(w);
    PlaceAudioManager(w, DefaultAssetsDir());
  });
  world.Scenes().Register(kHubSceneIndex, kHubSceneName, [](World& w) {
    PlaceHubGameState(w);
    if (!PlaceHub(w, DefaultAssetsDir())) return;
    PlaceTitle(w);
    // Customers come from the authored data, so the hub stands without them when none is loaded.
    if (auto data = LoadedAuthoredData()) PlaceCustomers(w, data->customers, DefaultAssetsDir());
  });
  world.Scenes().Register(kProcessingSceneIndex, kProcessingSceneName,
                          [](World& w) { PlaceProcessing(w, DefaultAssetsDir()); });
}

}  // namespace tw::content
