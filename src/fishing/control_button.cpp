/*
 * Splits the player's input by launcher state and runs the feeding belt. Physics steps read the
 * stick and pass it to the hook or the walker, while frames hide the action button outside Idle
 * and close up gaps on the belt. SetActiveBelt builds the items from the inventory on opening, and
 * the same list then serves later openings. OnStart has to run first, since it brings the list,
 * the flag and the belt's position into agreement.
 */
#include "fishing/control_button.hpp"

#include <cmath>

#include "fishing/audio_manager.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/item_ui_tray.hpp"
#include "fishing/joystick.hpp"
#include "fishing/player_movement.hpp"
#include "fishing/shown.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/ease.hpp"
#include "platform/ui/ui_tween.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void ControlButton::OnStart() {
  SetActiveInteractionButton(false);
  list_item_ui_tray.clear();
  is_active_belt = false;
  if (RectTransform* belt = rect_belt.Get()) belt->anchor_offset = {kBeltHiddenX, kBeltY};
}

// The stick has one receiver per step: Firing gives the hook its tilt as strength plus the negated
// direction, so (0.6, -0.8) becomes strength 1 towards (-0.6, 0.8). Idle gives the walker the
// horizontal axis alone.
void ControlButton::OnPhysicsStep() {
  HookLauncherPort* launcher = hookLauncher.Get();
  Joystick* stick = joystick.Get();
  if (!launcher || !stick) return;
  const Vec2 axes{stick->Horizontal, stick->Vertical};
  switch (launcher->launcherState()) {
    case HookLauncherState::Firing:
      if (launcher->HasCurrentHook()) launcher->SteerHook(axes.Length(), {-axes.x, -axes.y});
      break;
    case HookLauncherState::Idle:
      if (PlayerMovement* walker = playerMovement.Get()) walker->moveDirection = axes.x;
      break;
    case HookLauncherState::Inactive:
    case HookLauncherState::Retracting: break;
  }
}

// This only ever hides the button; showing it is left to callers of SetActiveInteractionButton.
void ControlButton::OnFrame() {
  const HookLauncherPort* launcher = hookLauncher.Get();
  if (launcher && launcher->launcherState() != HookLauncherState::Idle) SetActiveInteractionButton(false);
  MoveDishesIntoFreePlaces();
}

void ControlButton::SetActiveInteractionButton(bool active) { SetShown(interactionButton, active); }

void ControlButton::InteractionButton() {
  const HookLauncherPort* launcher = hookLauncher.Get();
  if (!launcher || launcher->launcherState() != HookLauncherState::Idle) return;
  GameManager* manager = GameManager::Instance();
  PlayerMovement* walker = manager ? manager->Player_movement() : nullptr;
  if (!walker || walker->Is_swiming()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  walker->InteractionButton();
  SetActiveInteractionButton(false);
  TutorialMenu::AdvanceAtActionStep();
}

// Fills the belt only while the list is empty, so reopening keeps the items and their places. An
// empty bag leaves the list empty and the next opening tries again.
void ControlButton::BuildBeltItems() {
  PlayerInventory* inventory = PlayerInventory::Instance();
  if (!list_item_ui_tray.empty() || !inventory) return;
  for (const auto& dish : inventory->GetScaledFishList()) {
    Node* node = GetWorld().Instantiate(item_ui_tray, trs_strip.Get());
    ItemUITray* item = node ? node->GetComponent<ItemUITray>() : nullptr;
    if (!item) continue;
    item->Init(dish);
    // The place comes from the items already listed, so a dish that could not be instantiated
    // leaves no gap.
    if (auto* rect = node->GetComponent<RectTransform>())
      rect->anchor_offset.x = item_spacing * static_cast<float>(list_item_ui_tray.size());
    list_item_ui_tray.push_back(Handle<ItemUITray>(item));
  }
}

// With 3 places, spacing 100 and dishes at 0 to 400, serving the one at 100 frees place 1: the
// dish at 300 moves to 100 and the one at 400 keeps waiting. The spacing check also guards the
// division below.
void ControlButton::MoveDishesIntoFreePlaces() {
  if (!is_active_belt || belt_places <= 0 || !(item_spacing > 0)) return;
  // Dishes within the belt keep their places (a finger may be on its way to one); only those past its end move.
  std::vector<bool> taken(static_cast<std::size_t>(belt_places), false);
  std::vector<RectTransform*> waiting;
  for (const Handle<ItemUITray>& handle : list_item_ui_tray) {
    ItemUITray* item = handle.Get();
    RectTransform* rect = item ? item->GetNode().GetComponent<RectTransform>() : nullptr;
    if (!rect || !item->GetNode().ActiveFlag()) continue;
    // Rounding lets a slightly inexact x still count as its place.
    const long place = std::lround(rect->anchor_offset.x / item_spacing);
    if (place >= 0 && place < belt_places)
      taken[static_cast<std::size_t>(place)] = true;
    else
      waiting.push_back(rect);
  }
  // Waiting dishes are in list order, so the earliest queued takes the lowest free place.
  auto next = waiting.begin();
  for (int place = 0; place < belt_places && next != waiting.end(); ++place)
    if (!taken[static_cast<std::size_t>(place)]) (*next++)->anchor_offset.x = item_spacing * static_cast<float>(place);
}

void ControlButton::SetActiveBelt(bool active) {
  if (active == is_active_belt) return;
  if (active) BuildBeltItems();
  is_active_belt = active;
  // A slide still running would fight the new one over the belt's x.
  tween_belt.Kill();
  RectTransform* belt = rect_belt.Get();
  if (!belt) return;
  tween_belt = UiTween::AnchorPosX(belt, active ? kBeltShownX : kBeltHiddenX, kBeltSlideSeconds)
                   .SetEase(active ? Ease::OutBack : Ease::InBack);
}

}  // namespace tw
