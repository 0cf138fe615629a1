/*
 * Registers the services the game looks up on the world, choosing implementations from the options
 * and the environment. Only the preference store is essential: if it cannot open, setup ends
 * before anything is registered, while failures in analytics, attribution or ad content are logged
 * and setup goes on. Headless runs get a link opener that records and no haptics.
 */
#include "app/game_services.hpp"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "content/ads_content.hpp"
#include "fishing/haptic_pulse.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "platform/services/device/analytics_json_lines_sink.hpp"
#include "platform/services/device/attribution_json_lines_sink.hpp"
#include "platform/services/device/document_remote_config.hpp"
#include "platform/services/device/interface_reachability.hpp"
#include "platform/services/device/sdl_url_opener.hpp"
#include "platform/services/device/stored_local_notifications.hpp"
#include "platform/services/device/system_local_clock.hpp"
#include "platform/services/memory/recording_url_opener.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/in_app_review_sim.hpp"
#include "platform/services/sim/sim_ad_screen.hpp"
#include "platform/services/sim/sim_native_ads.hpp"
#include "platform/services/sim/simulated_ads.hpp"
#include "platform/services/sim/social_login_sim.hpp"

namespace tw::app {
namespace {

// Turns the ads option into a behaviour for the simulated ads. Only the demo mode reads a file,
// and if that fails it falls back to the same behaviour as NoFill, so a bad file costs the ads and
// not the run.
std::shared_ptr<AdSimBehaviour> AdsBehaviour(const Options& options) {
  switch (options.ads) {
    case AdsMode::ScriptedFill: return AdSimBehaviour::Scripted();
    case AdsMode::NoFill: return AdSimBehaviour::NoFill();
    case AdsMode::Demo: break;
  }
  // A missing seed is passed as 0, the same as asking for seed 0.
  auto loaded = AdSimBehaviour::LoadDemo(content::DefaultAdsSimPath().string(), options.seed.value_or(0));
  if (loaded.behaviour) return loaded.behaviour;
  Log::Error("ads: " + loaded.error + "; ads load nothing");
  return AdSimBehaviour::NoFill();
}

// TW_OFFLINE=1 lets a scripted run of the whole game see the machine without a network, to drive the no-internet
// overlay; it is a test switch, not a setting.
std::shared_ptr<Reachability> MachineReachability() {
  // Only the exact text 1 switches this on; unset, empty, 0 or true all give the default
  // reachability.
  const char* offline = std::getenv("TW_OFFLINE");
  if (offline && std::string_view(offline) == "1")
    return std::make_shared<InterfaceReachability>([] { return std::vector<NetworkInterfaceInfo>{}; });
  return std::make_shared<InterfaceReachability>();
}

}  // namespace

bool ProvideGameServices(World& world, const Options& options, const std::filesystem::path& data_dir,
                         std::string& error) {
  ServiceRegistry& services = world.Services();
  // Opened first because its failure is the only one that makes this function return false, and
  // because the notifications further down need the store.
  auto store = SqlitePrefs::Open(data_dir);
  if (!store.store) {
    error = store.error;
    return false;
  }
  services.Provide<PrefsStore>(store.store);
  auto analytics = JsonLinesAnalyticsSink::Open(data_dir);
  if (analytics.sink)
    services.Provide<AnalyticsSink>(analytics.sink);
  else
    Log::Error(analytics.error);  // the game runs on; its events are dropped
  services.Provide<LocalClock>(std::make_shared<SystemLocalClock>());
  services.Provide<Reachability>(MachineReachability());

  // An empty option selects the default path; a given one is passed on unchanged.
  const std::string remote =
      options.remote_config.empty() ? content::DefaultRemoteConfigPath().string() : options.remote_config;
  services.Provide<RemoteConfigService>(std::make_shared<DocumentRemoteConfig>(MakeRemoteSource(remote)));
  auto creatives = SimNativeAds::LoadCreatives(content::DefaultAdsSimPath().string());
  if (!creatives.error.empty()) Log::Error("ads: " + creatives.error + "; native ads show the built-in ad");
  services.Provide<SimAdScreen>(std::make_shared<SimAdScreen>());
  // The creatives are handed on even after a load error, so the simulated ads are provided either
  // way.
  ProvideSimulatedAds(world, AdsBehaviour(options), std::move(creatives.creatives));
  auto attribution = JsonLinesAttributionSink::Open(data_dir);
  // After a failure no AttributionSink is registered at all, so code that asks for one has to
  // allow for its absence.
  if (attribution.sink)
    services.Provide<AttributionSink>(attribution.sink);
  else
    Log::Error("attribution: " + attribution.error);

  // Built on the same store object that is registered as PrefsStore, so notifications and
  // preferences share one open store.
  auto notifications = std::make_shared<StoredLocalNotifications>(store.store);
  // Attach is called through the concrete type before the object is registered under its
  // interface; the social login and the review below follow the same order.
  notifications->Attach(world);
  services.Provide<LocalNotifications>(notifications);
  auto social = std::make_shared<SimSocialLogin>();
  social->Attach(world);
  services.Provide<SocialLogin>(social);
  auto review = std::make_shared<SimInAppReview>();
  review->Attach(world);
  services.Provide<InAppReview>(review);
  // A headless run has no player to see the store page: the link is only recorded in the run's log.
  if (options.headless)
    services.Provide<UrlOpener>(std::make_shared<RecordingUrlOpener>());
  else
    services.Provide<UrlOpener>(std::make_shared<SdlUrlOpener>());
  // A headless run has no player to feel it.
  if (!options.headless) services.Provide<HapticPulse>(std::make_shared<SdlHapticPulse>());
  // Success means the store opened; analytics and attribution may still be absent.
  return true;
}

}  // namespace tw::app
