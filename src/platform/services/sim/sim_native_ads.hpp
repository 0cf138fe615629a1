#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/native_ad_service.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw {

class SimNativeAds;

/// A native-ad loader of the simulated unit network for one unit.
class SimNativeAdLoaderB : public NativeAdLoader, public std::enable_shared_from_this<SimNativeAdLoaderB> {
 public:
  SimNativeAdLoaderB(std::weak_ptr<SimNativeAds> service, std::string unit)
      : service_(std::move(service)), unit_(std::move(unit)) {}

  void LoadAd(const AdRequest& request) override;
  const std::string& Unit() const override { return unit_; }

 private:
  std::weak_ptr<SimNativeAds> service_;
  std::string unit_;
};

/// Simulation of the two native-ad services: the second network's native-ad loader, and the panel service whose
/// holders fetch one ad each by their tag. Fill and latency per unit id (or tag) come from the shared ad
/// behaviour; the creatives are handed out in turn, or as scripted per unit. Panel answers arrive on a thread of
/// the service's own, as the real panel service delivers them.
class SimNativeAds : public NativeAdService, public ServiceTicker, public std::enable_shared_from_this<SimNativeAds> {
 public:
  SimNativeAds(std::shared_ptr<AdSimBehaviour> behaviour, std::vector<NativeAdCreative> creatives = {});

  struct CreativesResult {
    std::vector<NativeAdCreative> creatives;
    std::string error;  // names the file and the key
  };
  /// The "native" section of a file of the ads_sim.json form; a file without one gives the built-in creative.
  static CreativesResult LoadCreatives(const std::string& path);
  static CreativesResult ParseCreatives(const std::string& text, const std::string& source);

  void Attach(World& world);
  void Tick(World& world) override;

  std::shared_ptr<NativeAdLoader> CreateLoader(const std::string& unit) override;
  /// Never answers for a unit scripted not to answer.
  void FetchPanelAd(const std::string& tag, std::function<void(const NativePanelAnswer&)> done) override;

  /// Every load of `unit` (a loader's unit id or a panel tag) answers with this creative when it fills.
  void ScriptCreative(const std::string& unit, NativeAdCreative creative) { scripted_[unit] = std::move(creative); }
  int LoadRequests(const std::string& unit) const;

  SimSchedule& Schedule() { return schedule_; }
  AdSimBehaviour& Behaviour() { return *behaviour_; }

 private:
  friend class SimNativeAdLoaderB;
  /// Counts the request and draws its answer; nullopt when it never answers.
  std::optional<SimUnitScript> Answer(const std::string& unit);
  NativeAdCreative CreativeFor(const std::string& unit);

  std::shared_ptr<AdSimBehaviour> behaviour_;
  std::vector<NativeAdCreative> creatives_;
  std::size_t next_creative_ = 0;
  std::map<std::string, NativeAdCreative> scripted_;
  std::map<std::string, int> load_requests_;
  SimSchedule schedule_;
};

}  // namespace tw
