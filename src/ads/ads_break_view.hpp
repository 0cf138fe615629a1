#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class AdsManager;
class CanvasGroup;
class Text;
class World;

/// Draws the ad-break overlay from the placements' state: its canvas group follows the fade and its text the
/// countdown. It sits on the overlay's node, which the placements switch on and off, so it only works while the
/// overlay is up.
class AdsBreakView : public Component {
 public:
  Handle<AdsManager> placements;
  Handle<CanvasGroup> group;
  Handle<Text> countdown;

  std::string_view TypeName() const override { return "AdsBreakView"; }
  void OnEnable() override { Sync(); }
  // After every frame callback, so the overlay shows this frame's fade and countdown step.
  void OnAfterFrame() override { Sync(); }

 private:
  void Sync();
};

/// The ad-break overlay and the no-ad notice: canvas sort order (above the game's popups, below a full-screen ad).
inline constexpr int kAdsBreakSortOrder = 900;
/// The notice's text.
inline constexpr const char* kNoAdsNoticeText = "No ads available right now";

/// Builds the overlay (a dimmed backdrop that takes every press, the countdown ring and its text, authored at
/// alpha 0) and the no-ad notice on one canvas that survives scene loads, both hidden, and hands them to
/// `placements` as its `ads_break` and `noAds`.
void PlaceAdsBreakOverlay(World& world, AdsManager& placements);

}  // namespace tw
