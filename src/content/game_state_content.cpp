#include "content/game_state_content.hpp"

#include "ads/remote_config_controller.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "services/firebase_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"
#include "state/shop_manager.hpp"

namespace tw::content {
namespace {

std::shared_ptr<const AuthoredData>& Loaded() {
  static std::shared_ptr<const AuthoredData> data;
  return data;
}

}  // namespace

std::filesystem::path DefaultAssetsDir() { return TW_ASSETS_DIR; }

bool PlaceGameState(World& world, const std::filesystem::path& assets_dir) {
  auto* wrapper = world.CreateNode("FirebaseManager")->AddComponent<FirebaseManager>();

  AuthoredDataResult loaded = LoadAuthoredData(assets_dir / "data");
  if (!loaded.data) {
    Log::Error("authored data: " + loaded.error);
    world.RequestQuit();
    return false;
  }
  auto data = std::make_shared<const AuthoredData>(std::move(*loaded.data));
  Loaded() = data;

  auto* manager = world.CreateNode("DataGameManager")->AddComponent<DataGameManager>();
  ApplyAuthoredData(*data, *manager);
  // A scene's creation callbacks run once it is built, so the wrapper of the run is not known yet: the new wrapper
  // listens, and so does the one of an earlier load, which the new copy gives way to (its listener goes with it).
  wrapper->ListenTo(*manager);
  if (FirebaseManager* earlier = FirebaseManager::Instance(); earlier && earlier != wrapper) earlier->ListenTo(*manager);
  return true;
}

void PlaceHubGameState(World& world) {
  world.CreateNode("PlayerStats")->AddComponent<PlayerStats>();
  world.CreateNode("ShopManager")->AddComponent<ShopManager>();
  auto* inventory = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  // The bonus-scale interval is taken once, when the bag is created; later fetches do not change it.
  if (const RemoteConfigController* remote = RemoteConfigController::Instance())
    inventory->count_fish_to_new_scale = remote->count_fish_to_new_scale;
}

std::shared_ptr<const AuthoredData> LoadedAuthoredData() { return Loaded(); }

}  // namespace tw::content
