#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// The hub's title overlay: the logo and Play over the harbour, with the camera on a starting point and the
/// boat's zones off. Play shows a forced ad, slides the title away and hands over to the game. A later load of the
/// hub in the same run skips the title on its first frame.
class MainMenu : public Component {
 public:
  static constexpr int kFrameRate = 90;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kLogoY = 50;
  static constexpr float kPlayY = -50;

  std::string_view TypeName() const override { return "MainMenu"; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void PlayBtn();

  Handle<RectTransform> rect_logo;
  Handle<RectTransform> rect_play_button;
  Handle<Node> startingPoint;
  Handle<HookLauncherPort> hookLauncher;

 private:
  void SlideAway();
  void StartPlaying();
  void SetLauncherIdle();

  /// A second press during the ad or the slide would run the hand-over twice and could leave a hook in the sea.
  bool pressed_ = false;
};

}  // namespace tw
