#include "ui/chapter/ui_chapter_manager.hpp"

#include "fishing/audio_manager.hpp"
#include "platform/core/world.hpp"

namespace tw {

// The hidden button is the guard a player sees; the load in flight guards a second call that does not come
// through the button (an object left unset, a handler bound twice).
void UIChapterManager::BtnPlay() {
  if (load_) return;
  load_ = GetWorld().LoadSceneAsync(kChapterSceneIndex);
  if (Node* button = obj_btn_play.Get(); button && button->ActiveFlag()) button->SetActive(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
}

}  // namespace tw
