#include "ui/map_menu.hpp"

#include "fishing/audio_manager.hpp"
#include "platform/tween/tween.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

void MapMenu::Active() {
  popup_animation::Open(Parts());
  DeactiveComingSoon();
}

void MapMenu::Deactive() { popup_animation::Close(Parts()); }

void MapMenu::CloseButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  if (UIManager* ui = UIManager::Instance()) ui->DisableMapMenu();
}

// The pause under the map stops game time, so the notice's own half second runs on real time.
void MapMenu::ActiveComingSoon() {
  Node* notice = obj_comingsoon.Get();
  if (!notice || notice->ActiveFlag()) return;
  notice->SetActive(true);
  hide_notice_ = Tween::Delay(this, kNoticeSeconds, [this] { DeactiveComingSoon(); }).SetRealTime();
}

void MapMenu::DeactiveComingSoon() {
  hide_notice_.Kill();
  if (Node* notice = obj_comingsoon.Get()) notice->SetActive(false);
}

}  // namespace tw
