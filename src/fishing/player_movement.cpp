/*
 * Moves the player and runs the boat's actions. OnFrame walks by moveDirection unless the launcher
 * is busy or a swim or feeding is under way. InteractionButton starts the action of the zone held
 * in lastInteraction; feeding comes in through BeginFeeding instead. Each action checks its own
 * conditions again before it starts.
 */
#include "fishing/player_movement.hpp"

#include <algorithm>

#include "fishing/customer_counter.hpp"
#include "fishing/interations_handler.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"

namespace tw {

void PlayerMovement::OnCreate() {
  instance = Handle<PlayerMovement>(this);
  FeedingCustomer.Clear();
}

void PlayerMovement::OnDestroy() {
  // Clears the static only while it still points here, so a walker created later keeps its place.
  if (instance.Get() == this) instance.Reset();
}

void PlayerMovement::OnFrame() {
  HookLauncherPort* launcher = HookLauncher.Get();
  if (!launcher || launcher->launcherState() != HookLauncherState::Idle || is_swiming || is_feeding) return;
  Vec2 p = GetNode().LocalPosition();
  if (moveDirection != 0) {
    p.x += moveDirection * playerSpeed * GetWorld().GetTime().delta;
    WalkDirection = moveDirection < 0 ? 1 : -1;
    // Counts down while walking and restarts from walkIntervalSpeed; standing leaves it where it
    // was.
    walkTimer -= GetWorld().GetTime().delta;
    if (walkTimer <= 0) walkTimer = walkIntervalSpeed;
  } else {
    WalkDirection = 0;
  }
  // Applied while standing too, in the parent's coordinates; leftBound must not exceed rightBound,
  // as std::clamp requires.
  p.x = std::clamp(p.x, leftBound, rightBound);
  GetNode().SetLocalPosition(p);
}

void PlayerMovement::InteractionButton() {
  InterationsHandler* zones = interactionsHandler.Get();
  if (!zones || !zones->lastInteraction) return;
  if (*zones->lastInteraction == InterationsHandler::kFishingTrigger)
    BeginFishing();
  else if (*zones->lastInteraction == InterationsHandler::kScalingTrigger)
    BeginScaling();
}

void PlayerMovement::BeginFishing() {
  PlayerInventory* inventory = PlayerInventory::Instance();
  HookLauncherPort* launcher = HookLauncher.Get();
  if (!inventory || !launcher || inventory->isUnscaledFishFull()) return;
  PlayerStats* stats = PlayerStats::Instance();
  // Without stats or an equipped hook this is false, and the launcher fires at once.
  const bool dive = stats && stats->currentHook && stats->currentHook->IsDiveHook();
  if (!dive) {
    launcher->setLauncherState(HookLauncherState::Firing);
    return;
  }
  Swimming.Raise();
  // The launcher is not set to Firing until the delay ends, so this flag is what holds the walker
  // still meanwhile.
  is_swiming = true;
  launcher->exitIdleState();
  // Real time: the swim-out ends even under a pause. The delay is this walker's, so it dies with it.
  Tween::Delay(this, kSwimOutSeconds, [this] {
    if (HookLauncherPort* l = HookLauncher.Get()) l->setLauncherState(HookLauncherState::Firing);
    is_swiming = false;
  }).SetRealTime();
}

void PlayerMovement::BeginScaling() {
  // A finished dish would have nowhere to go while the dish queue is full.
  PlayerInventory* inventory = PlayerInventory::Instance();
  // A missing inventory does not block the scene.
  if (inventory && inventory->isScaledFishFull()) return;
  GetWorld().LoadScene(scalingScene);
}

void PlayerMovement::BeginFeeding(const std::shared_ptr<FishItem>& item, std::function<void()> action) {
  if (is_feeding) return;
  CustomerCounter* counter = GetWorld().FindComponent<CustomerCounter>();
  if (!counter || !counter->IsCurrentCustomerWaiting()) return;
  FeedingCustomer.Raise();
  if (!counter->FeedCurrentCustomer(item)) return;
  // Set only once the customer has accepted the dish. It stays set until SetIs_feeding(false), and
  // until then walking stops and further dishes are refused.
  is_feeding = true;
  if (action) action();
}

}  // namespace tw
