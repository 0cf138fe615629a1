/*
 * Sends each paid ad impression to analytics twice, under two event names with separately scaled
 * values, and to attribution once, unscaled. A new impression is either queued in the static held_
 * list, while the remote configuration is fetching, or reported at once after the queue has been
 * emptied. FlushHeld has to be called when a fetch ends; otherwise held impressions wait for the
 * next one logged outside a fetch.
 */
#include "ads/firebase_event.hpp"

#include "ads/remote_config_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/attribution.hpp"

namespace tw {

void FirebaseEvent::LogEventAdsImpresstion(World& world, const std::string& platform, const std::string& adsUnitName,
                                           const std::string& adFormat, double adRev, const std::string& adNetwork) {
  Impression impression{platform, adsUnitName, adFormat, adRev, adNetwork};
  RemoteConfigController* remote = RemoteConfigController::Instance();
  // Without a remote controller nothing is held, and Report falls back to multipliers of 1.
  if (remote && remote->isFetching) {
    held_.push_back(std::move(impression));
    return;
  }
  // Older held impressions go out before this one, so the reports keep their order of arrival.
  FlushHeld(world);
  Report(world, impression);
}

void FirebaseEvent::FlushHeld(World& world) {
  RemoteConfigController* remote = RemoteConfigController::Instance();
  // Called during a fetch, this leaves the queue untouched, so no impression is sent with
  // multipliers that are about to change.
  if (remote && remote->isFetching) return;
  // Moved out first: a report must not see itself again if a sink calls back in.
  std::vector<Impression> held = std::move(held_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  held_.clear();
  for (const Impression& impression : held) Report(world, impression);
}

void FirebaseEvent::Report(World& world, const Impression& impression) {
  RemoteConfigController* remote = RemoteConfigController::Instance();
  // The multipliers are read per report, not stored with the impression. With adRev 0.02 and
  // value_impress_ads 1.5, ad_impression carries 0.03 while attribution still gets 0.02.
  const double impress = remote ? remote->value_impress_ads : 1;
  const double super = remote ? remote->value_super_impression_ads : 1;
  auto params = [&](double value) {
    return std::vector<AnalyticsParam>{
        {"ad_platform", impression.platform},
        {"ad_unit_name", impression.adsUnitName},
        {"ad_format", impression.adFormat},
        {"value", value},
        {"currency", "USD"},
        {"ad_source", impression.adNetwork},
    };
  };
  LogAnalyticsEvent(world.Services(), "ad_impression", params(impress * impression.adRev));
  LogAnalyticsEvent(world.Services(), nameSuperAdsimpression, params(super * impression.adRev));
  ReportAdRevenue(world.Services(), AdRevenueReport{impression.platform, impression.adRev, "USD"});
}

}  // namespace tw
