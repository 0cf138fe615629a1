#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/event.hpp"
#include "platform/services/ad_network_types.hpp"

namespace tw {

/// One loaded full-screen ad of the unit network (interstitial, rewarded or app-open). It can show once; Destroy
/// silences it. Its events are raised on the main loop, except the reward callback of Show, which may run on a
/// thread of the network's own.
class UnitFullScreenAd {
 public:
  virtual ~UnitFullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  virtual void Show(std::function<void()> on_reward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  Event<const AdPaidValue&> Paid;
  Event<> ImpressionRecorded;
  Event<> Clicked;
  Event<> FullScreenContentOpened;
  Event<> FullScreenContentClosed;
  Event<const std::string&> FullScreenContentFailed;
};

/// A banner view of the unit network for one unit: loads requests, shows and hides, pays per loaded banner while
/// it is shown.
class UnitBannerView {
 public:
  virtual ~UnitBannerView() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  Event<> Loaded;
  Event<const std::string&> LoadFailed;
  Event<const AdPaidValue&> Paid;
};

/// The unit ad network (the one without an SDK key, whose ads load per unit id): a start with a completion,
/// full-screen ads loaded with a completion, banner views. Every start and load completes exactly once on a later
/// frame on the main loop; an empty or unknown unit id completes as a failure.
class UnitAdNetwork {
 public:
  virtual ~UnitAdNetwork() = default;

  virtual void Initialize(std::function<void()> done) = 0;

  using LoadDone = std::function<void(std::shared_ptr<UnitFullScreenAd> ad, const std::string& error)>;
  virtual void Load(AdFormat format, const std::string& unit, const AdRequest& request, LoadDone done) = 0;
  virtual std::shared_ptr<UnitBannerView> CreateBannerView(const std::string& unit) = 0;
};

}  // namespace tw
