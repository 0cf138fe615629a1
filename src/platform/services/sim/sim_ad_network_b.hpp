#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/service_tick.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_ad_screen.hpp"
#include "platform/services/sim/sim_schedule.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

class SimAdNetworkB;

/// One loaded full-screen ad of the simulated unit network; its show puts the placeholder on screen.
class SimFullScreenAdB : public UnitFullScreenAd, public std::enable_shared_from_this<SimFullScreenAdB> {
 public:
  SimFullScreenAdB(std::weak_ptr<SimAdNetworkB> network, AdFormat format, std::string unit, SimUnitScript answer);

  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show(std::function<void()> on_reward = {}) override;
  void Destroy() override { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  std::string ResponseInfo() const override;
  const std::string& Unit() const { return unit_; }

 private:
  std::weak_ptr<SimAdNetworkB> network_;
  AdFormat format_;
  std::string unit_;
  SimUnitScript answer_;
  bool shown_ = false;
  bool destroyed_ = false;
};

/// A banner view of the simulated unit network for one unit.
class SimBannerViewB : public UnitBannerView, public std::enable_shared_from_this<SimBannerViewB> {
 public:
  SimBannerViewB(std::weak_ptr<SimAdNetworkB> network, std::string unit)
      : network_(std::move(network)), unit_(std::move(unit)) {}

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  void Hide() override { visible_ = false; }
  void Destroy() override { destroyed_ = true; }
  bool Visible() const { return visible_ && !destroyed_; }
  const AdRequest& LastRequest() const { return last_request_; }
  int Requests() const { return requests_; }

 private:
  std::weak_ptr<SimAdNetworkB> network_;
  std::string unit_;
  AdRequest last_request_;
  int requests_ = 0;
  bool visible_ = false;
  bool loaded_ = false;
  bool destroyed_ = false;
  SimUnitScript answer_;
};

/// Simulation of the unit ad network: every start and load completes exactly once on a later frame; an empty
/// unit id completes as a failure; a unit scripted never to answer is the one exception, for tests.
class SimAdNetworkB : public UnitAdNetwork, public ServiceTicker, public std::enable_shared_from_this<SimAdNetworkB> {
 public:
  explicit SimAdNetworkB(std::shared_ptr<AdSimBehaviour> behaviour);

  void Attach(World& world);
  void Tick(World& world) override;

  void Initialize(std::function<void()> done) override;
  bool IsInitialized() const { return initialized_; }

  void Load(AdFormat format, const std::string& unit, const AdRequest& request, LoadDone done) override;
  int LoadRequests(const std::string& unit) const;

  std::shared_ptr<UnitBannerView> CreateBannerView(const std::string& unit) override;

  SimSchedule& Schedule() { return schedule_; }
  /// The attached world's ad screen; null before Attach.
  const std::shared_ptr<SimAdScreen>& Screen() const { return screen_; }
  AdSimBehaviour& Behaviour() { return *behaviour_; }

 private:
  std::shared_ptr<AdSimBehaviour> behaviour_;
  bool initialized_ = false;
  std::map<std::string, int> load_requests_;
  SimSchedule schedule_;
  std::shared_ptr<SimAdScreen> screen_;
};

}  // namespace tw
