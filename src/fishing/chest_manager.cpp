#include "fishing/chest_manager.hpp"

#include "fishing/hub_store.hpp"
#include "fishing/item_chest.hpp"
#include "platform/core/world.hpp"

namespace tw {

namespace {

constexpr int kAvailable = 1;
constexpr int kTaken = 0;
constexpr const char* kRespawn = "respawn";

}  // namespace

void ChestManager::OnStart() {
  const std::string key = Key();
  if (hub_store::HasKey(GetWorld().Services(), key)) {
    is_open_or_close = hub_store::GetInt(GetWorld().Services(), key, kAvailable);
  } else {
    is_open_or_close = kAvailable;
    hub_store::SetInt(GetWorld().Services(), key, kAvailable);
  }
  if (is_open_or_close == kAvailable) {
    SetChestShown(true);
  } else {
    SetChestShown(false);
    CallWaitToActive();
  }
}

void ChestManager::CallToClaimChest(int _money) {
  // Two touches in one step must not pay twice.
  if (is_open_or_close == kTaken) return;
  // Taken before the popup opens: a kill with the popup open must not give the chest back.
  is_open_or_close = kTaken;
  hub_store::SetInt(GetWorld().Services(), Key(), kTaken);
  SetChestShown(false);
  CallWaitToActive();
  if (claimMenu) claimMenu(_money);
}

void ChestManager::CallWaitToActive() {
  Invoke(kRespawn, static_cast<double>(time_respawn) * 60, [this] {
    is_open_or_close = kAvailable;
    hub_store::SetInt(GetWorld().Services(), Key(), kAvailable);
    SetChestShown(true);
  });
}

void ChestManager::SetChestShown(bool shown) {
  if (ItemChest* chest = item_chest.Get()) chest->GetNode().SetActive(shown);
}

}  // namespace tw
