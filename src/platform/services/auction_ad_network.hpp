#pragma once

#include <functional>
#include <string>

#include "platform/core/event.hpp"
#include "platform/services/ad_network_types.hpp"

namespace tw {

/// The auction ad network (the mediation network started with an SDK key): start, consent, per-unit loads of
/// interstitial, rewarded and app-open ads reported through shared events, ready checks, shows, revenue in
/// dollars per impression, and a banner per unit. Every event is raised on the main loop, except the reward,
/// which may arrive on a thread of the network's own.
///
/// Contract the game relies on: a start without an SDK key fails and its configuration reports an unknown
/// geography; loads before a successful start fail; a load for a unit that is loading or holds a ready ad is
/// ignored; ready checks are false before a start and after a failed one; a show without a ready ad does nothing;
/// banner calls for a banner that was never created are ignored.
class AuctionAdNetwork {
 public:
  virtual ~AuctionAdNetwork() = default;

  // Start.
  virtual void SetSdkKey(std::string key) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void InitializeSdk() = 0;
  virtual const AdSdkConfiguration& Configuration() const = 0;
  Event<const AdSdkConfiguration&> SdkInitialized;
  virtual void ShowConsentFlowForExistingUser(std::function<void()> done) = 0;

  // Full-screen formats.
  struct FullScreenEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdInfo&> RevenuePaid;
    /// Rewarded only; raised off the main thread.
    Event<const std::string&, const AdInfo&> RewardReceived;
  };
  virtual FullScreenEvents& Events(AdFormat format) = 0;
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  // Banner.
  struct BannerEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> RevenuePaid;
  };
  BannerEvents Banner;
  /// Creates the banner of `unit` (hidden) and loads it.
  virtual void CreateBanner(const std::string& unit, const std::string& position) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
};

}  // namespace tw
