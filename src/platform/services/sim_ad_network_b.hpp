#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/event.hpp"
#include "platform/services/ad_sim_behaviour.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim_ad_network_a.hpp"
#include "platform/services/sim_schedule.hpp"

namespace tw {

/// A load request of the second network: named extras ("collapsible" = "bottom").
struct SimAdRequest {
  std::map<std::string, std::string> extras;
};

/// A paid event's value: micros of the currency (1,000,000 micros = one unit).
struct SimAdValue {
  std::int64_t value_micros = 0;
  std::string currency_code = "USD";
};

class SimAdNetworkB;

/// One loaded full-screen ad of the second network (interstitial, rewarded or app-open). It can show once;
/// Destroy silences it. Its events are raised on the main loop, except the reward callback of Show, which runs
/// on a thread of its own.
class SimFullScreenAdB : public std::enable_shared_from_this<SimFullScreenAdB> {
 public:
  SimFullScreenAdB(std::weak_ptr<SimAdNetworkB> network, SimAdFormat format, std::string unit, SimUnitScript answer);

  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Show(std::function<void()> on_reward = {});
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  std::string ResponseInfo() const;
  const std::string& Unit() const { return unit_; }

  Event<const SimAdValue&> Paid;
  Event<> ImpressionRecorded;
  Event<> Clicked;
  Event<> FullScreenContentOpened;
  Event<> FullScreenContentClosed;
  Event<const std::string&> FullScreenContentFailed;

 private:
  std::weak_ptr<SimAdNetworkB> network_;
  SimAdFormat format_;
  std::string unit_;
  SimUnitScript answer_;
  bool shown_ = false;
  bool destroyed_ = false;
};

/// A banner view of the second network for one unit: loads requests, shows and hides, pays per loaded banner
/// while it is shown.
class SimBannerViewB : public std::enable_shared_from_this<SimBannerViewB> {
 public:
  SimBannerViewB(std::weak_ptr<SimAdNetworkB> network, std::string unit) : network_(std::move(network)), unit_(std::move(unit)) {}

  void LoadAd(const SimAdRequest& request);
  void Show();
  void Hide() { visible_ = false; }
  void Destroy() { destroyed_ = true; }
  bool Visible() const { return visible_ && !destroyed_; }
  const SimAdRequest& LastRequest() const { return last_request_; }
  int Requests() const { return requests_; }

  Event<> Loaded;
  Event<const std::string&> LoadFailed;
  Event<const SimAdValue&> Paid;

 private:
  std::weak_ptr<SimAdNetworkB> network_;
  std::string unit_;
  SimAdRequest last_request_;
  int requests_ = 0;
  bool visible_ = false;
  bool loaded_ = false;
  bool destroyed_ = false;
  SimUnitScript answer_;
};

/// Simulation of the second ad network (the one without an SDK key): a start with a completion, full-screen ads
/// loaded with a completion, banner views. Every start and load completes exactly once on a later frame; an
/// empty unit id completes as a failure; a unit that never answers is the one exception, for tests.
class SimAdNetworkB : public ServiceTicker, public std::enable_shared_from_this<SimAdNetworkB> {
 public:
  explicit SimAdNetworkB(std::shared_ptr<AdSimBehaviour> behaviour);


  void Attach(World& world);
  void Tick(World& world) override;

  void Initialize(std::function<void()> done);
  bool IsInitialized() const { return initialized_; }

  using LoadDone = std::function<void(std::shared_ptr<SimFullScreenAdB> ad, const std::string& error)>;
  void Load(SimAdFormat format, const std::string& unit, const SimAdRequest& request, LoadDone done);
  int LoadRequests(const std::string& unit) const;

  std::shared_ptr<SimBannerViewB> CreateBannerView(const std::string& unit);

  SimSchedule& Schedule() { return schedule_; }
  AdSimBehaviour& Behaviour() { return *behaviour_; }

 private:
  std::shared_ptr<AdSimBehaviour> behaviour_;
  bool initialized_ = false;
  std::map<std::string, int> load_requests_;
  SimSchedule schedule_;
};

}  // namespace tw
