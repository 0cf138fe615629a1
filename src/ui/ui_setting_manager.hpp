#pragma once

#include <array>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "ui/popup_animation.hpp"

namespace tw {

/// The settings popup: the music and sound-effect toggles, and a close that goes through a forced ad. Opened and
/// closed through the panel switcher.
class UISettingManager : public Component {
 public:
  std::string_view TypeName() const override { return "UISettingManager"; }

  void Active();
  void Deactive();
  void MusicBtn();
  void SoundBtn();
  void CloseBtn();
  void AdjustBtnMusic();
  void AdjustBtnSound();

  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  /// Entry 0 is shown while the flag is off, entry 1 while it is on.
  std::array<Handle<Node>, 2> obj_music_btn;
  std::array<Handle<Node>, 2> obj_sound_btn;
};

}  // namespace tw
