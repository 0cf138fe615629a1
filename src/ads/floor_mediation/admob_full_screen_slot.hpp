#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

/// What both floor walks do with a load result: a fill starts the next walk at the top floor; a failure moves one
/// floor down and loads again, by the delayed call `retry_name`, after `delay` seconds of game time. `index` and
/// `delay` are members of `owner`, which outlives the step.
std::function<void(bool loaded)> FloorWalkStep(Component& owner, int& index, const float& delay, std::string retry_name,
                                               std::function<void()> load);

/// One AdMob full-screen format (interstitial or rewarded) of the floor strategies: at most one load in flight,
/// at most one ad held, the ad's event handlers, its show, and the end of the ad reported to the ads hub. The
/// owning manager decides which unit to load next and what a load result means for its walk.
class AdmobFullScreenSlot {
 public:
  /// `loaded` is told whether a load gave an ad; `ended` runs after the hub heard of the end of a shown ad, so
  /// that the owner loads the next one.
  AdmobFullScreenSlot(AdFormat format, Component& owner, std::function<void(bool loaded)> loaded,
                      std::function<void()> ended);

  /// One load request for `id`; dropped while another load is in flight. A held ad is destroyed first.
  void Load(const std::string& id);
  /// A held ad that can still be shown.
  bool Ready() const { return ad_ && ad_->CanShowAd(); }
  /// Shows the held ad unless a full-screen ad is already on screen; whether it was handed to the network.
  /// `log_success` adds the "Showing ..." line (the floor list logs its rewarded show, the waterfall does not).
  bool Show(bool log_success);
  bool IsLoading() const { return loading_; }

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
};

}  // namespace tw
