/*
 * Watches a fish's hit points and turns changes into feedback or capture. dealDamage only
 * subtracts; OnFrame later compares the value with previousHealth, flashes the fish, and calls die
 * once nothing is left. Separately, each frame picks shown or hidden from the launcher state and
 * the sight line to the hook, and Fade carries the change to the sprite and tail. active_display
 * tracks that fade, while active_canvas remembers that the health bar has been revealed by a hit.
 */
#include "fishing/fish_health.hpp"

#include <string>

#include "fishing/audio_manager.hpp"
#include "fishing/camera_manager.hpp"
#include "fishing/fish_movement.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/hub_store.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/tween/tween.hpp"
#include "services/firebase_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"
#include "state/stored_record.hpp"

namespace tw {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kFadeValue = "_Value";

}  // namespace

void FishHealth::OnCreate() { currentHealth = MaxHealth; }

void FishHealth::OnStart() {
  // Matching the two values keeps the first frame from reading the starting health as a hit.
  previousHealth = currentHealth;
  SetCanvasShown(false);
  active_display = true;
  // Each fish fades its own tail, not every tail drawn with the same material.
  if (LineRenderer* line = line_rend.Get(); have_line_rend && line) line->OwnMaterial();
}

// Hits are noticed by comparison, so several within one frame give a single flash. The node
// outlives die() until the step ends, which is why the code after it can still run.
void FishHealth::OnFrame() {
  if (currentHealth <= 0) die();
  if (currentHealth != previousHealth) {
    previousHealth = currentHealth;
    FlashDamage();
    if (currentHealth != 0) {
      if (AudioManager* audio = AudioManager::Instance()) audio->PlaySmoke();
      if (CameraManager* camera = CameraManager::Instance()) camera->ShakeCamera();
    }
  }
  UpdateVisibility();
}

// Inactive leaves the display as it is, and Idle hides it. While the hook is out, obstacles
// between fish and hook decide.
void FishHealth::UpdateVisibility() {
  const GameManager* manager = GameManager::Instance();
  const HookLauncherPort* launcher = manager ? manager->Hook_launcher() : nullptr;
  if (!launcher) return;
  switch (launcher->launcherState()) {
    case HookLauncherState::Inactive: return;
    case HookLauncherState::Idle: HideDisplay(); return;
    case HookLauncherState::Firing:
    case HookLauncherState::Retracting: break;
  }
  // Without a hook the line of sight has no end: the fish keeps its display.
  if (!launcher->HasCurrentHook()) return;
  const Vec2 from = GetNode().Position();
  const Vec2 to = launcher->CurrentHookPosition();
  if (Physics(GetWorld()).SightBlocked(from, to, obstacleLayer)) {
    HideDisplay();
  } else {
    ActiveDisplay();
  }
}

// Records the catch first and destroys last, because the position for the plus-fish effect is read
// from the live node.
void FishHealth::die() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTake();
  {
    // The bag, the collection and the catch count are written apart: a kill among them keeps all or none.
    const auto writes = GroupStoreWrites(GetWorld().Services());
    if (PlayerInventory* bag = PlayerInventory::Instance(); bag && fishItem) bag->AddUnScaledFish(fishItem->Clone());
    if (DataGameManager* game = DataGameManager::Instance(); game && fishItem)
      game->AddFishInCollection(fishItem->Clone()->displayName);
    // A missing count reads as 0, so the first catch is reported and stored as 1.
    const int count = hub_store::GetInt(GetWorld().Services(), kCountKey, 0) + 1;
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEventFishingStatus(count);
    hub_store::SetInt(GetWorld().Services(), kCountKey, count);
  }
  const Vec2 at = GetNode().Position();
  if (GameManager* manager = GameManager::Instance()) manager->CreatParPlusFish(at.x, at.y, 0);
  const FishMovement* movement = fish_movement.Get();
  // With a movement component linked, its node is the one removed; otherwise the fish's own node
  // goes.
  GetWorld().Destroy(movement ? &movement->GetNode() : &GetNode());
}

void FishHealth::FlashDamage() {
  // A fish caught in this step is gone at its end: there is nothing left to flash.
  if (!GetNode().IsDestroyRequested()) StartRoutine(Flash());
}

// The health bar stays hidden until the first hit, and active_canvas then lets ActiveDisplay bring
// it back after the fish has been out of sight.
Routine FishHealth::Flash() {
  Log::Info("FLAHS");
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = flashColor;
  if (FishMovement* movement = fish_movement.Get()) movement->Attack();
  if (!active_canvas) {
    active_canvas = true;
    SetCanvasShown(true);
  }
  // The casts avoid integer division: 3 of 5 hit points fill 0.6 of the bar, not 0.
  if (Slider* bar = health_slider.Get())
    bar->SetValue(static_cast<float>(currentHealth) / static_cast<float>(MaxHealth));
  co_await WaitSeconds(flashDuration);
  // The sprite is looked up again because it may have gone during the wait.
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = Color::White();
}

void FishHealth::SetCanvasShown(bool shown) {
  if (Node* canvas = obj_canvas.Get()) canvas->SetActive(shown);
}

// UpdateVisibility calls this every frame, so the flag check is what lets a fade run instead of
// restarting each time. ActiveDisplay relies on the same check.
void FishHealth::HideDisplay() {
  if (!active_display) return;
  active_display = false;
  // A fade in the other direction must end first, or both would write the same alpha.
  tween_hide.Kill();
  SetCanvasShown(false);
  Fade(1, 0);
}

void FishHealth::ActiveDisplay() {
  if (active_display) return;
  active_display = true;
  tween_hide.Kill();
  if (active_canvas) SetCanvasShown(true);
  Fade(0, 1);
}

// Each fade starts from its fixed end value, so one that cuts another short does not continue from
// the current alpha. The handle lets a late tick find the fish gone and do nothing.
void FishHealth::Fade(float from, float to) {
  tween_hide = Tween::Float(this, from, to, kFadeSeconds, [self = Handle<FishHealth>(this)](float value) {
    FishHealth* fish = self.Get();
    if (!fish) return;
    if (SpriteRenderer* sprite = fish->spriteRenderer.Get()) sprite->color.a = value;
    if (LineRenderer* line = fish->line_rend.Get(); fish->have_line_rend && line)
      line->OwnMaterial().SetFloat(std::string(kFadeValue), value);
  });
}

// The tail's texture is mirrored together with the sprite so that the two keep matching.
void FishHealth::Flip(bool _flip) {
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flip_y = _flip;
  if (LineRenderer* line = line_rend.Get(); have_line_rend && line)
    line->texture_scale = _flip ? Vec2{1, -1} : Vec2{1, 1};
}

}  // namespace tw
