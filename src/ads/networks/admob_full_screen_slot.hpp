#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

class AdsControl;

/// What both floor walks do with a load result: a fill starts the next walk at the top floor; a failure moves one
/// floor down and loads again, by the delayed call `retry_name`, after `delay` seconds of game time. `index` and
/// `delay` are members of `owner`, which outlives the step.
std::function<void(bool loaded)> FloorWalkStep(Component& owner, int& index, const float& delay, std::string retry_name,
                                               std::function<void()> load);

/// One AdMob full-screen format (interstitial or rewarded) of any strategy: at most one load in flight, at most
/// one ad held, the ad's event handlers, its show, and the end of the ad reported to the ads hub. The owning
/// strategy decides which unit to load next and what a load result means for it.
class AdmobFullScreenSlot {
 public:
  /// `loaded` (may be empty) is told whether a load gave an ad; `ended` runs after the hub heard of the end of a
  /// shown ad, so that the owner loads the next one.
  AdmobFullScreenSlot(AdFormat format, Component& owner, std::function<void(bool loaded)> loaded,
                      std::function<void()> ended);

  /// One load request for `id`; dropped while another load is in flight. A held ad is destroyed first.
  void Load(const std::string& id);
  /// A held ad that can still be shown.
  bool Ready() const { return ad_ && ad_->CanShowAd(); }
  /// Shows the held ad unless a full-screen ad is already on screen; whether it was handed to the network.
  /// `log_success` adds the "Showing ..." line (the floor list logs its rewarded show, the waterfall does not).
  bool Show(bool log_success);
  /// Shows the held, ready ad for a strategy that has already marked the hub's full-screen flag.
  void Present(AdsControl& hub);
  /// Destroys the held ad, if any.
  void Destroy();

  const std::shared_ptr<UnitFullScreenAd>& Ad() const { return ad_; }
  /// The held ad was shown and has not reported its close or failure yet: it can no longer show, but destroying
  /// it would lose its close event and leave the game waiting for the end of the ad.
  bool OnScreen() const { return ad_ && on_screen_; }
  bool IsLoading() const { return loading_; }
  /// Holds off loads (or allows them again) while the owner waits to load on its own schedule.
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  bool Interstitial() const { return format_ == AdFormat::Interstitial; }
  void Hold(std::shared_ptr<UnitFullScreenAd> ad);
  /// Made when needed: a component has no handle while it is being constructed.
  Handle<Component> Owner() const { return Handle<Component>(owner_); }
  void End();

  AdFormat format_;
  Component* owner_;  // the slot is a member of its owner
  std::function<void(bool)> loaded_;
  std::function<void()> ended_;
  std::shared_ptr<UnitFullScreenAd> ad_;
  bool loading_ = false;
  bool on_screen_ = false;
};

}  // namespace tw
