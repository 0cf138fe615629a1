#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween_handle.hpp"
#include "ui/popup_animation.hpp"

namespace tw {

/// The map popup, a placeholder: its controls flash a short coming-soon notice, and it closes without an ad.
/// Opened and closed through the panel switcher, which shows the map's own native ad panel while it is up.
class MapMenu : public Component {
 public:
  static constexpr float kNoticeSeconds = 0.5f;

  std::string_view TypeName() const override { return "MapMenu"; }

  void Active();
  void Deactive();
  void CloseButton();
  void ActiveComingSoon();
  void DeactiveComingSoon();

  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  Handle<Node> obj_comingsoon;

 private:
  TweenHandle hide_notice_;
};

}  // namespace tw
