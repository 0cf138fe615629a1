#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/event.hpp"
#include "platform/services/ad_sim_behaviour.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim_schedule.hpp"

namespace tw {

/// The formats both simulated networks serve.
enum class SimAdFormat { Interstitial, Rewarded, AppOpen, Banner };
/// The format text the first network gives with each ad ("INTER", "REWARDED", "APPOPEN", "BANNER").
const char* SimAdFormatLabel(SimAdFormat format);

/// One ad of the first network as its events describe it. Revenue is US dollars for one impression.
struct SimAdInfo {
  std::string unit_id;
  std::string format;
  std::string network_name;
  double revenue = 0;
};

struct SimAdError {
  std::string code;  // the error code's name, as the load and display logs print it
};

/// Where the user is, as far as consent rules go.
enum class SimConsentGeography { Unknown, Gdpr, Other };

struct SimSdkConfiguration {
  bool success = false;
  SimConsentGeography geography = SimConsentGeography::Unknown;
};

/// Simulation of the first ad network (the mediation network with an SDK key): start, consent, per-unit loads
/// of interstitial, rewarded and app-open ads that complete on later frames, ready checks, shows with a
/// full-screen placeholder, revenue in dollars per impression, and a banner per unit. Every event is raised on the
/// main loop, except the reward, which arrives on a thread of its own as on a device.
///
/// Contract the game relies on: a start without an SDK key fails and its configuration reports an unknown
/// geography; loads before a successful start fail; a load for a unit that is loading or holds a ready ad is
/// ignored; ready checks are false before a start and after a failed one; a show without a ready ad does nothing;
/// banner calls for a banner that was never created are ignored.
class SimAdNetworkA : public ServiceTicker, public std::enable_shared_from_this<SimAdNetworkA> {
 public:
  explicit SimAdNetworkA(std::shared_ptr<AdSimBehaviour> behaviour, SimConsentGeography geography = SimConsentGeography::Other);

  /// Ticks this network with `world` and delivers its events through that world's queue.
  void Attach(World& world);
  void Tick(World& world) override;

  // Start.
  void SetSdkKey(std::string key) { sdk_key_ = std::move(key); }
  void SetExtraParameter(const std::string& key, const std::string& value) { extras_[key] = value; }
  std::string ExtraParameter(const std::string& key) const;
  void InitializeSdk();
  bool IsInitialized() const { return configuration_.success; }
  const SimSdkConfiguration& Configuration() const { return configuration_; }
  Event<const SimSdkConfiguration&> SdkInitialized;
  void ShowConsentFlowForExistingUser(std::function<void()> done);
  int ConsentFlowsShown() const { return consent_flows_; }

  // Full-screen formats.
  struct FullScreenEvents {
    Event<const std::string&, const SimAdInfo&> Loaded;
    Event<const std::string&, const SimAdError&> LoadFailed;
    Event<const std::string&, const SimAdInfo&> Displayed;
    Event<const std::string&, const SimAdError&, const SimAdInfo&> DisplayFailed;
    Event<const std::string&, const SimAdInfo&> Clicked;
    Event<const std::string&, const SimAdInfo&> Hidden;
    Event<const std::string&, const SimAdInfo&> RevenuePaid;
    /// Rewarded only; raised off the main thread.
    Event<const std::string&, const SimAdInfo&> RewardReceived;
  };
  FullScreenEvents& Events(SimAdFormat format);
  void Load(SimAdFormat format, const std::string& unit);
  bool IsReady(SimAdFormat format, const std::string& unit) const;
  void Show(SimAdFormat format, const std::string& unit);
  int LoadRequests(SimAdFormat format, const std::string& unit) const;

  // Banner.
  struct BannerEvents {
    Event<const std::string&, const SimAdInfo&> Loaded;
    Event<const std::string&, const SimAdError&> LoadFailed;
    Event<const std::string&, const SimAdInfo&> Clicked;
    Event<const std::string&, const SimAdInfo&> RevenuePaid;
  };
  BannerEvents Banner;
  /// Creates the banner of `unit` (hidden) and loads it.
  void CreateBanner(const std::string& unit, const std::string& position);
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool IsBannerShown(const std::string& unit) const;

 private:
  struct UnitState {
    bool loading = false;
    bool ready = false;
    SimUnitScript answer;
    SimAdInfo info;
    int load_requests = 0;
  };
  struct BannerState {
    bool shown = false;
    bool loaded = false;
    SimAdInfo info;
    std::map<std::string, std::string> extras;
  };

  using Key = std::pair<SimAdFormat, std::string>;
  void Finish(SimAdFormat format, const std::string& unit, const SimAdInfo& info, bool rewarded, std::uint64_t serial);

  std::shared_ptr<AdSimBehaviour> behaviour_;
  SimConsentGeography geography_;
  std::string sdk_key_;
  std::map<std::string, std::string> extras_;
  bool starting_ = false;
  SimSdkConfiguration configuration_;
  int consent_flows_ = 0;
  FullScreenEvents interstitial_, rewarded_, app_open_;
  std::map<Key, UnitState> units_;
  std::map<std::string, BannerState> banners_;
  SimSchedule schedule_;
};

}  // namespace tw
