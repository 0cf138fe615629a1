#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/event.hpp"
#include "platform/services/auction_ad_network.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_ad_screen.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw {

/// Simulation of the auction ad network: loads complete on later frames with answers from the shared ad
/// behaviour, shows put a full-screen placeholder on screen, and the reward arrives on a thread of its own as on
/// a device. It keeps the contract of `AuctionAdNetwork`.
class SimAdNetworkA : public AuctionAdNetwork,
                      public ServiceTicker,
                      public std::enable_shared_from_this<SimAdNetworkA> {
 public:
  explicit SimAdNetworkA(std::shared_ptr<AdSimBehaviour> behaviour,
                         ConsentGeography geography = ConsentGeography::Other);

  /// Ticks this network with `world`, delivers its events through that world's queue and shows its ads on that
  /// world's ad screen.
  void Attach(World& world);
  void Tick(World& world) override;

  // Start.
  void SetSdkKey(std::string key) override { sdk_key_ = std::move(key); }
  void SetExtraParameter(const std::string& key, const std::string& value) override { extras_[key] = value; }
  std::string ExtraParameter(const std::string& key) const;
  void InitializeSdk() override;
  bool IsInitialized() const { return configuration_.success; }
  const AdSdkConfiguration& Configuration() const override { return configuration_; }
  void ShowConsentFlowForExistingUser(std::function<void()> done) override;
  int ConsentFlowsShown() const { return consent_flows_; }

  // Full-screen formats.
  FullScreenEvents& Events(AdFormat format) override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  int LoadRequests(AdFormat format, const std::string& unit) const;

  // Banner.
  /// Creates the banner of `unit` (hidden) and loads it.
  void CreateBanner(const std::string& unit, const std::string& position) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  bool IsBannerShown(const std::string& unit) const;

 private:
  struct UnitState {
    bool loading = false;
    bool ready = false;
    SimUnitScript answer;
    AdInfo info;
    int load_requests = 0;
  };
  struct BannerState {
    bool shown = false;
    bool loaded = false;
    AdInfo info;
    std::map<std::string, std::string> extras;
  };

  using Key = std::pair<AdFormat, std::string>;
  void Finish(AdFormat format, const std::string& unit, const AdInfo& info, bool rewarded, std::uint64_t serial);

  std::shared_ptr<AdSimBehaviour> behaviour_;
  ConsentGeography geography_;
  std::string sdk_key_;
  std::map<std::string, std::string> extras_;
  bool starting_ = false;
  AdSdkConfiguration configuration_;
  int consent_flows_ = 0;
  FullScreenEvents interstitial_, rewarded_, app_open_;
  std::map<Key, UnitState> units_;
  std::map<std::string, BannerState> banners_;
  SimSchedule schedule_;
  std::shared_ptr<SimAdScreen> screen_;  // set by Attach
};

}  // namespace tw
