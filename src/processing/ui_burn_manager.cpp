/*
 * Runs the cooking bar, from its slide-in to the confirm panel. Active brings the bar up and
 * FishBurnReady reports the fish, after which the button opens. OnFrame moves the marker and tints
 * the fish until BurnBtn freezes the value, turns it into a cooking band and passes that to the
 * cutting set and the notice. When the notice has closed, ActiveDone opens the panel. The flags
 * shown, fish_ready and pressed control both the marker and the button.
 */
#include "processing/ui_burn_manager.hpp"

#include "fishing/shown.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tween.hpp"
#include "processing/confirm_panel_spawn.hpp"
#include "processing/cooking_band.hpp"
#include "processing/cutting_and_burn.hpp"
#include "processing/processing_sound.hpp"
#include "services/firebase_manager.hpp"
#include "state/player_inventory.hpp"

namespace tw {

namespace {
constexpr Vec2 kBarParked{0, -500};
constexpr Vec2 kBarShown{0, 250};
constexpr Vec2 kCountersShown{85, -150};
constexpr Vec2 kCountersParked{85, 150};
constexpr Vec2 kNoticeClosed{152, 139};
constexpr Vec2 kNoticeOpen{450, 139};
constexpr float kSlideSeconds = 0.5f;
constexpr float kNoticeSeconds = 0.5f;
constexpr float kNoticeHoldSeconds = 2;
}  // namespace

void UIBurnManager::OnStart() {
  playerInventory = Handle<PlayerInventory>(PlayerInventory::Instance());
  if (RectTransform* bar = rect_main_burn.Get()) bar->anchor_offset = kBarParked;
  SetShown(obj_noti, false);
  SetShown(obj_text_noti, false);
  if (RectTransform* notice = rect_noti.Get()) notice->SetSize(kNoticeClosed);
  if (RectTransform* counters = rect_total_scales.Get()) {
    counters->anchor_offset = kCountersParked;
    UiTween::AnchorPos(counters, kCountersShown, kSlideSeconds).SetEase(Ease::OutBack);
  }
  RefreshBurnButton();
}

void UIBurnManager::Active() {
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  // Starts the marker at the next frame, and must be set before RefreshBurnButton, which reads it.
  // The marker does not wait for fish_ready.
  shown = true;
  RefreshBurnButton();
  if (RectTransform* bar = rect_main_burn.Get()) {
    bar->anchor_offset = kBarParked;
    UiTween::AnchorPos(bar, kBarShown, kSlideSeconds).SetEase(Ease::OutBack);
  }
  if (RectTransform* counters = rect_total_scales.Get())
    UiTween::AnchorPos(counters, kCountersParked, kSlideSeconds).SetEase(Ease::OutBack);
}

void UIBurnManager::FishBurnReady() {
  fish_ready = true;
  RefreshBurnButton();
}

// The press needs the burnt-fish object that the meat replaces, and the bar on screen; whichever comes last
// opens it, and a press closes it for good.
void UIBurnManager::RefreshBurnButton() {
  if (Button* button = button_burn.Get()) button->SetInteractable(shown && fish_ready && !pressed);
}

void UIBurnManager::OnFrame() {
  if (shown && !pressed) MoveMarker(GetWorld().GetTime().delta);
}

void UIBurnManager::MoveMarker(float dt) {
  Slider* slider = slider_burn_progress.Get();
  if (!slider) return;
  // The marker bounces by reflecting its overshoot: from 0.98, a step of 0.8 * 0.05 gives 1.02,
  // which becomes 0.98 with the direction reversed. At the lower end -0.02 becomes 0.02.
  float v = slider->Value() + marker_direction * markerSpeed * dt;
  if (v >= 1) {
    v = 2 - v;
    marker_direction = -1;
  } else if (v <= 0) {
    v = -v;
    marker_direction = 1;
  }
  slider->SetValue(v);
  // Reads the value back from the slider, the same source BurnBtn uses, so the look of the fish
  // matches the value that will be judged.
  ShowCookProgress(slider->Value());
}

void UIBurnManager::ShowCookProgress(float progress) const {
  const CuttingAndBurn* set = cutting_and_burn.Get();
  Node* burnt = set ? set->Obj_fish_burn() : nullptr;
  if (!burnt) return;
  for (SpriteRenderer* sprite : burnt->GetComponentsInChildren<SpriteRenderer>()) {
    Material& material = sprite->OwnMaterial();
    material.effect = MaterialEffect::Cook;
    // Progress follows the marker both ways, so the fish looks less cooked again while the marker
    // runs back.
    material.SetFloat(kMaterialProgress, progress);
  }
}

void UIBurnManager::BurnBtn() {
  // Repeats the button's own condition, so a call that does not come through the button cannot
  // cook early or twice.
  if (pressed || !fish_ready || !shown) return;
  PlaySound([](AudioManager& audio) { audio.PlayClick(); });
  // Stops the marker, since OnFrame moves it only while nothing is pressed.
  pressed = true;
  RefreshBurnButton();
  const Slider* slider = slider_burn_progress.Get();
  // Without a slider the value is 0, the start of the bar.
  const float v = slider ? slider->Value() : 0;
  burn_progress = v;
  CuttingAndBurn* set = cutting_and_burn.Get();
  if (v >= kBurntFrom && set) set->ActiveSmokeMeat();
  Deactive();
  if (set) set->ActiveSmokeActive();
  // The band is used twice: its number selects the meat, and only ripe counts as a success, so raw
  // and burnt share the failure notice.
  const FishBurnState band = CookingBand(v);
  if (set) set->ChangeMeat(static_cast<int>(band));
  ActiveNoti(band == FishBurnState::ripe);
  if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEventButtonClick(ButtonPos::burn);
}

void UIBurnManager::Deactive() {
  if (RectTransform* bar = rect_main_burn.Get())
    UiTween::AnchorPos(bar, kBarParked, kSlideSeconds).SetEase(Ease::InBack);
}

void UIBurnManager::ActiveNoti(bool is_sucess) {
  SetShown(obj_noti, true);
  // Index 1 holds the success sprite and index 0 the failure sprite, in both arrays.
  const std::size_t look = is_sucess ? 1 : 0;
  if (Image* bg = image_bg_noti.Get()) bg->sprite = spr_bg_noti[look];
  if (Image* tick = image_tick_noti.Get()) {
    tick->sprite = spr_tick_noti[look];
    tick->SetNativeSize();
  }
  if (Text* text = text_noti.Get()) text->text = is_sucess ? "Success!" : "Failed!";
  if (is_sucess)
    PlaySound([](AudioManager& audio) { audio.PlayTake(); });
  else
    PlaySound([](AudioManager& audio) { audio.PlaySmoke(); });
  RectTransform* notice = rect_noti.Get();
  // Without a notice to animate, no tween would ever lead to the panel, so it is opened at once.
  if (!notice) {
    ActiveDone();
    return;
  }
  notice->SetSize(kNoticeClosed);
  // The notice opens in 0.5 s, holds for 2 s and closes in 0.5 s, so the panel comes about 3 s
  // after the press. The text is visible only during the hold, when the notice has its full width.
  UiTween::Size(notice, kNoticeOpen, kNoticeSeconds).OnComplete([this] {
    SetShown(obj_text_noti, true);
    Tween::Delay(this, kNoticeHoldSeconds, [this] {
      SetShown(obj_text_noti, false);
      // Looked up again because the notice may have been destroyed during the hold.
      RectTransform* closing = rect_noti.Get();
      if (!closing) return;
      UiTween::Size(closing, kNoticeClosed, kNoticeSeconds).OnComplete([this] {
        SetShown(obj_noti, false);
        ActiveDone();
      });
    }).SetRealTime();
  });
}

void UIBurnManager::ActiveDone() {
  PlaySound([](AudioManager& audio) { audio.PlayClick(); });
  SpawnConfirmPanel(GetWorld(), confirmUIPrefab, GetNode().Parent(), playerInventory.Get(), hubScene);
}

}  // namespace tw
