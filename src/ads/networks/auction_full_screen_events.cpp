/*
 * Wires one full-screen format of the auction network to its owner in a single call. A load and a
 * failed load both work on the owner's retry counter, while a hidden ad and a failed display share
 * one ending that goes through the hub. The display and click logs and the reward handler are
 * added for rewarded ads only.
 */
#include "ads/networks/auction_full_screen_events.hpp"

#include <string>

#include "ads/ads_control.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/networks/max_revenue_subscription.hpp"
#include "platform/core/log.hpp"

namespace tw {

// Call this once per owner and format: each call adds another set of handlers, and only the
// revenue report guards against repeats. owner and retry_attempt are captured by reference, which
// relies on the handlers being bound to the alive handle.
void SubscribeAuctionFullScreen(Component& owner, const std::shared_ptr<AuctionAdNetwork>& network, AdFormat format,
                                int& retry_attempt, std::function<void(const AdInfo&)> loaded,
                                const std::function<void()>& load) {
  const bool inter = format == AdFormat::Interstitial;
  const Handle<Component> alive(&owner);
  auto& events = network->Events(format);
  events.Loaded.Add(alive, [inter, &retry_attempt, loaded = std::move(loaded)](const std::string&, const AdInfo& info) {
    if (!inter) Log::Info("Rewarded ad loaded");
    retry_attempt = 0;
    loaded(info);
  });
  events.LoadFailed.Add(alive, [inter, &owner, &retry_attempt, load](const std::string&, const AdError& error) {
    Log::Info(
        (inter ? "Interstitial failed to load with error code: " : "Rewarded ad failed to load with error code: ") +
        error.code);
    // Counted before the delay is worked out, so the first failure after a load asks for
    // BackoffSeconds(1) and the next for BackoffSeconds(2).
    ++retry_attempt;
    owner.Invoke(inter ? "LoadInterstitial" : "LoadRewardedAd", BackoffSeconds(retry_attempt), load);
  });
  auto end = [inter, load] { AdsControl::ReportFullScreenAdEnded(inter, load); };
  events.DisplayFailed.Add(alive, [inter, end](const std::string&, const AdError& error, const AdInfo&) {
    Log::Info((inter ? "Interstitial failed to display with error code: "
                     : "Rewarded ad failed to display with error code: ") +
              error.code);
    end();
  });
  if (!inter) {
    events.Displayed.Add(alive, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad displayed"); });
    events.Clicked.Add(alive, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
  }
  events.Hidden.Add(alive, [inter, end](const std::string&, const AdInfo&) {
    Log::Info(inter ? "Interstitial dismissed" : "Rewarded ad dismissed");
    end();
  });
  if (!inter) {
    // Raised on the SDK's own thread: it only sets the atomic flag that the hub pays out on its next frame.
    events.RewardReceived.Add(alive, [](const std::string&, const AdInfo&) {
      if (AdsControl* hub = AdsControl::Instance()) hub->isGetReward = true;
    });
  }
  SubscribeMaxRevenueOnce(owner.GetWorld(), network, format);
}

}  // namespace tw
