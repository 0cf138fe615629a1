#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// The shop's upgrade effect: a burst of light that grows and fades over the item once. It runs on real time,
/// since the game is paused under the shop; the shop destroys it when its panel closes.
class UpgradeSparkle : public Component {
 public:
  static constexpr float kSeconds = 0.6f;

  std::string_view TypeName() const override { return "UpgradeSparkle"; }

  void Play();
  /// Whether the burst has not run to its end yet.
  bool IsPlaying() const { return playing_; }

  Handle<RectTransform> rect;
  Handle<CanvasGroup> group;

 private:
  bool playing_ = false;
};

}  // namespace tw
