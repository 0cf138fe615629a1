/*
 * Drives one cast through Firing and Retracting back to Idle; the step from Idle to Firing comes
 * from a caller. Entering Firing builds the hook and copies the equipped rod's speeds and the
 * hook's damage into its components. OnFrame then times the dive, turns it round when the time is
 * up or the bag is full, and watches for the hook to come home. The hook's node can outlast the
 * return to Idle, because its removal may wait for an ad.
 */
#include "fishing/hook_launcher.hpp"

#include <string>

#include "ads/ads_manager.hpp"
#include "fishing/camera_manager.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"

namespace tw {

namespace {

constexpr int kTutorialBringBackAFish = 3;

void Target(Node* target, CameraBlendStyle style) {
  if (CameraManager* camera = CameraManager::Instance()) camera->ChangeCameraTarget(target, style, 1);
}

// Without an inventory the bag never counts as full, and only the dive time ends a cast.
bool BagFull() {
  const PlayerInventory* bag = PlayerInventory::Instance();
  return bag && bag->isUnscaledFishFull();
}

}  // namespace

// The new state is stored before any step runs, so the steps and their listeners already read it.
// Setting the current state again is not ignored: Idle to Idle runs both the exit and the enter
// step.
void HookLauncher::setLauncherState(HookLauncherState newState) {
  const HookLauncherState old = launcher_state_;
  launcher_state_ = newState;
  if (old == HookLauncherState::Idle) exitIdleState();
  if (old == HookLauncherState::Retracting) ExitRetracting();
  // These tests read the member, not the argument, because an enter step can change the state
  // itself. When EnterFiring fails, its nested call sets Idle and runs EnterIdle; back here the
  // state is Idle, so the Retracting test is false and nothing runs twice.
  if (launcher_state_ == HookLauncherState::Idle) EnterIdle();
  if (launcher_state_ == HookLauncherState::Firing) EnterFiring();
  if (launcher_state_ == HookLauncherState::Retracting) EnterRetracting();
}

// The HUD's buttons are switched by the menus as they follow the launcher's events.
void HookLauncher::exitIdleState() { exitIdleStateEvent.Raise(); }

void HookLauncher::EnterIdle() {
  enterIdleStateEvent.Raise();
  Target(playerTransform.Get(), CameraBlendStyle::EaseInOut);
}

void HookLauncher::EnterFiring() {
  // Dropped before anything can fail, so after a failed launch HasCurrentHook() is false, and a
  // previous hook still awaiting removal can no longer be steered.
  currnetHook.Reset();
  currentHookMovement.Reset();
  currentHookAttacking.Reset();
  currentHookTrail.Reset();
  const PlayerStats* stats = PlayerStats::Instance();
  const Node* point = firingPoint.Get();
  Node* hook = nullptr;
  if (!stats || !stats->currentHook) {
    Log::Error(GetNode().Name() + " has no equipped hook to launch");
  } else if (!point) {
    Log::Error(GetNode().Name() + " has no firing point");
  } else if (!GetWorld().Templates().Has(stats->currentHook->gameObjectProjectile)) {
    Log::Error(GetNode().Name() + ": hook \"" + stats->currentHook->DisplayName + "\" names the unknown template '" +
               stats->currentHook->gameObjectProjectile + "'");
  } else {
    hook = GetWorld().Instantiate(stats->currentHook->gameObjectProjectile);
  }
  if (!hook) {
    // Nothing to dive with: a launcher left out fishing would never come home, so it stays idle.
    setLauncherState(HookLauncherState::Idle);
    // The nested call has already done the idle entry, and enterFiringStateEvent is not raised for
    // this attempt.
    return;
  }
  hook->SetPosition(point->Position());
  hook->SetRotation(point->Rotation());
  currnetHook = hook->GetHandle();
  TakeHookComponents(*hook);
  Target(hook, CameraBlendStyle::Linear);
  currentDepth = 0;
  // Raised after the hook is placed and its components are held, so a listener can already query
  // or steer it.
  enterFiringStateEvent.Raise();
  Log::Info("hook spawn");
  if (HookAttacking* attack = currentHookAttacking.Get()) attack->isRetracting = false;
}

void HookLauncher::TakeHookComponents(Node& hook) {
  currentHookMovement = Handle<HookMovement>(hook.GetComponent<HookMovement>());
  currentHookAttacking = Handle<HookAttacking>(hook.GetComponent<HookAttacking>());
  currentHookTrail = Handle<HookTrailManager>(hook.GetComponent<HookTrailManager>());
  const char* missing = !currentHookMovement    ? " could not find a HookMovement component in the current hook"
                        : !currentHookAttacking ? " could not find a HookAttacking component in the current hook"
                        : !currentHookTrail     ? " could not find a HookTrail component in the current hook"
                                                : nullptr;
  // Only the first missing component is logged, and none of the values below are copied; the
  // handles that were found stay set.
  if (missing) {
    Log::Error(GetNode().Name() + missing);
    return;
  }
  // Neither the stats nor the equipped hook is tested again, as EnterFiring calls this only after
  // finding both. The rod is optional: without one the hook keeps its own speeds.
  const PlayerStats* stats = PlayerStats::Instance();
  if (stats->currentRod) {
    currentHookMovement->moveSpeed = static_cast<float>(stats->currentRod->speed);
    currentHookMovement->retractionSpeed = static_cast<float>(stats->currentRod->retractionSpeed);
  }
  currentHookAttacking->damage = stats->currentHook->damage;
  currentHookTrail->rod_point = rodPoint;
}

void HookLauncher::EnterRetracting() {
  // From here the hook flies home in its own frame step; the launcher only measures how far it
  // still has to go.
  if (HookMovement* movement = currentHookMovement.Get()) {
    movement->retractionPoint = firingPoint;
    movement->isRetracting = true;
  }
  if (HookTrailManager* trail = currentHookTrail.Get()) trail->enableRetractionLine(firingPoint.Get());
  enterRetractStateEvent.Raise();
  if (HookAttacking* attack = currentHookAttacking.Get()) attack->isRetracting = true;
}

void HookLauncher::ExitRetracting() {
  // The removal may run after the next launch (once the ad closes): it must take the hook of this return only.
  auto remove = [self = Handle<HookLauncher>(this), hook = currnetHook] {
    // The launcher is held by handle too, since it may be gone by the time the ad closes.
    if (HookLauncher* launcher = self.Get()) launcher->RemoveHook(hook);
  };
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowForceAds(AddButton::ingame_hook_out, remove);
  } else {
    remove();
  }
  // On a change to Idle, EnterIdle follows at once without waiting for the ad, and its camera
  // target replaces this one.
  Target(GetNode().Parent(), CameraBlendStyle::Linear);
  if (CameraManager* camera = CameraManager::Instance()) camera->resetCameraZoom(1);
}

void HookLauncher::RemoveHook(Handle<Node> hook) {
  TutorialMenu* tutorial = TutorialMenu::Instance();
  const PlayerInventory* bag = PlayerInventory::Instance();
  // Tested before the hook itself, so the tutorial can advance even if the hook's node is already
  // gone.
  if (tutorial && tutorial->Index_tut() == kTutorialBringBackAFish && bag && bag->UnscaledHasFish())
    tutorial->NextTut();
  Node* node = hook.Get();
  if (!node) return;
  const HookMovement* movement = currentHookMovement.Get();
  // If another cast began before this late removal, the handle belongs to the new hook and must
  // stay, or the stick would lose it.
  if (movement && &movement->GetNode() == node) currentHookMovement.Reset();
  GetWorld().Destroy(node);
}

void HookLauncher::OnFrame() {
  if (launcher_state_ == HookLauncherState::Idle) LightAt(firingPoint.Get());
  if (launcher_state_ == HookLauncherState::Firing) {
    currentDepth += GetWorld().GetTime().delta;
    firingStateStepEvent.Raise();
    const PlayerStats* stats = PlayerStats::Instance();
    // The depth is a time: currentDepth adds up seconds, so a limit of 4 turns the hook after four
    // seconds of game time, however far it went. Without a rod the limit is 0 and the first step
    // turns it round.
    const float max_depth = stats && stats->currentRod ? static_cast<float>(stats->currentRod->maxDepthTime) : 0;
    if (BagFull() || currentDepth >= max_depth) {
      setLauncherState(HookLauncherState::Retracting);
    } else {
      LightAt(currnetHook.Get());
    }
  }
  // Not an else branch: a dive that has just turned round is tested for being home in the same
  // frame.
  if (launcher_state_ == HookLauncherState::Retracting) {
    const Node* hook = currnetHook.Get();
    const Node* point = firingPoint.Get();
    if (!hook || hook->IsDestroyRequested()) return;
    // A hook 0.2 away in both x and y is about 0.28 from the point and counts as home.
    if (point && Vec2::Distance(hook->Position(), point->Position()) <= kHookHomeDistance)
      setLauncherState(HookLauncherState::Idle);
    LightAt(hook);
  }
}

Vec2 HookLauncher::CurrentHookPosition() const {
  const HookMovement* movement = currentHookMovement.Get();
  return movement ? movement->GetNode().Position() : Vec2{};
}

// Only stores the values; the hook applies them in its own frame step and keeps using them until
// the next call.
void HookLauncher::SteerHook(float speedDirection, Vec2 forward) {
  if (HookMovement* movement = currentHookMovement.Get()) {
    movement->speedDirection = speedDirection;
    movement->_for = forward;
  }
}

void HookLauncher::LightAt(const Node* target) {
  Node* light = light_2d.Get();
  if (light && target) light->SetPosition(target->Position());
}

}  // namespace tw
