#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/text.hpp"
#include "ui/popup_animation.hpp"

namespace tw {

/// The ad-free offer: one rewarded ad buys a window of minutes without forced ads, each accepted offer shorter than
/// the one before (8, 5, 2, then 2 for good). The minutes of the next window are kept in the preferences store, so
/// the sequence survives restarts. Opened and closed only through the panel switcher, which pauses the game
/// under it. The component must sit on an object that is active when the hub loads: its start reads the store.
class UINoAdsManager : public Component {
 public:
  static constexpr const char* kTimeKey = "time_noads";
  static constexpr float kFirstMinutes = 8;
  static constexpr float kStepMinutes = 3;
  /// Once the offer is down to this many minutes it stays there.
  static constexpr float kLastMinutes = 2;

  std::string_view TypeName() const override { return "UINoAdsManager"; }
  void OnStart() override;

  void Active();
  void Deactive();
  /// Declines: closes the offer with no ad and nothing stored.
  void CloseBtn();
  /// Accepts: a rewarded ad, whose reward opens the window and closes the offer.
  void SaveUsBtn();

  float Time_noads() const { return time_noads; }
  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  Handle<Text> time_noads_txt;
  float time_noads = kFirstMinutes;

 private:
  void Rewarded();
};

}  // namespace tw
