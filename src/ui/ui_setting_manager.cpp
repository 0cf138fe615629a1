/*
 * Shows the settings popup and keeps its two toggles in step with the audio manager, which holds
 * the flags: opening redraws both pairs, and a press flips the flag there first and then redraws
 * from it. Closing is a round trip, since the button asks the panel switcher, which in turn calls
 * Deactive here.
 */
#include "ui/ui_setting_manager.hpp"

#include "fishing/audio_manager.hpp"
#include "ui/menu_flow.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

namespace {

void ShowPair(const std::array<Handle<Node>, 2>& pair, bool on) {
  if (Node* off_look = pair[0].Get()) off_look->SetActive(!on);
  if (Node* on_look = pair[1].Get()) on_look->SetActive(on);
}

}  // namespace

void UISettingManager::Active() {
  popup_animation::Open(Parts());
  AdjustBtnMusic();
  AdjustBtnSound();
}

void UISettingManager::Deactive() { popup_animation::Close(Parts()); }

void UISettingManager::AdjustBtnMusic() {
  AudioManager* audio = AudioManager::Instance();
  // Without an audio manager the button shows its on look.
  ShowPair(obj_music_btn, !audio || audio->Is_music_active());
}

void UISettingManager::AdjustBtnSound() {
  AudioManager* audio = AudioManager::Instance();
  ShowPair(obj_sound_btn, !audio || audio->Is_sound_active());
}

void UISettingManager::MusicBtn() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->MusicAdjust();
  AdjustBtnMusic();
  audio->PlayClick();
}

// The click comes after the flip, so switching effects off is silent and switching them on clicks.
void UISettingManager::SoundBtn() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->SoundAdjust();
  AdjustBtnSound();
  audio->PlayClick();
}

void UISettingManager::CloseBtn() {
  menu_flow::AfterForcedAd(AddButton::main_pause_close, [] {
    // Looked up when the callback runs, since the switcher may be gone by then.
    if (UIManager* ui = UIManager::Instance()) ui->DisableSetting();
  });
}

}  // namespace tw
