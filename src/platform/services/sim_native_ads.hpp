#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/services/ad_sim_behaviour.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim_ad_network_b.hpp"
#include "platform/services/sim_schedule.hpp"

namespace tw {

class Node;

/// A picture of a native ad: its pixel size and the colour the simulator paints it in.
struct SimNativeImage {
  int width = 0;
  int height = 0;
  Color color = Color::White();
};

/// What one native ad carries. Empty texts are assets the ad does not have.
struct SimNativeCreative {
  std::string headline;
  std::string body;
  std::string call_to_action;
  std::optional<SimNativeImage> ad_choices_logo;
  std::vector<SimNativeImage> images;
};

/// The parts of a native ad a view can register for click and impression tracking.
enum class SimNativeAsset { Headline, Body, CallToAction, AdChoicesLogo };

/// One loaded native ad of the second network. Destroy releases it; a destroyed ad tracks nothing.
class SimNativeAdB {
 public:
  SimNativeAdB(std::string unit, SimNativeCreative creative) : unit_(std::move(unit)), creative_(std::move(creative)) {}

  const std::string& Unit() const { return unit_; }
  const std::string& Headline() const { return creative_.headline; }
  const std::string& Body() const { return creative_.body; }
  const std::string& CallToAction() const { return creative_.call_to_action; }
  const std::optional<SimNativeImage>& AdChoicesLogo() const { return creative_.ad_choices_logo; }
  const std::vector<SimNativeImage>& Images() const { return creative_.images; }

  /// Whether the view was taken (false once the ad is destroyed).
  bool RegisterView(SimNativeAsset asset, Handle<Node> view);
  bool RegisterImageViews(std::vector<Handle<Node>> views);
  const std::map<SimNativeAsset, Handle<Node>>& RegisteredViews() const { return views_; }
  const std::vector<Handle<Node>>& RegisteredImageViews() const { return image_views_; }

  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string unit_;
  SimNativeCreative creative_;
  std::map<SimNativeAsset, Handle<Node>> views_;
  std::vector<Handle<Node>> image_views_;
  bool destroyed_ = false;
};

class SimNativeAds;

/// A native-ad loader of the second network for one unit. Each load answers once, on a later frame on the main
/// loop, with Loaded or Failed; an empty unit id fails.
class SimNativeAdLoaderB : public std::enable_shared_from_this<SimNativeAdLoaderB> {
 public:
  SimNativeAdLoaderB(std::weak_ptr<SimNativeAds> service, std::string unit)
      : service_(std::move(service)), unit_(std::move(unit)) {}

  void LoadAd(const SimAdRequest& request);
  const std::string& Unit() const { return unit_; }

  Event<const std::shared_ptr<SimNativeAdB>&> Loaded;
  Event<const std::string&> Failed;

 private:
  std::weak_ptr<SimNativeAds> service_;
  std::string unit_;
};

/// The answer the native panel service gives one fetch: a creative, or the load error.
struct SimPanelAnswer {
  std::optional<SimNativeCreative> creative;
  std::string error;
};

/// Simulation of the two native-ad services: the second network's native-ad loader, and the panel service whose
/// holders fetch one ad each by their tag. Fill and latency per unit id (or tag) come from the shared ad
/// behaviour; the creatives are handed out in turn, or as scripted per unit. Panel answers arrive on a thread of
/// the service's own, as the real panel service delivers them.
class SimNativeAds : public ServiceTicker, public std::enable_shared_from_this<SimNativeAds> {
 public:
  SimNativeAds(std::shared_ptr<AdSimBehaviour> behaviour, std::vector<SimNativeCreative> creatives = {});


  struct CreativesResult {
    std::vector<SimNativeCreative> creatives;
    std::string error;  // names the file and the key
  };
  /// The "native" section of a file of the ads_sim.json form; a file without one gives the built-in creative.
  static CreativesResult LoadCreatives(const std::string& path);
  static CreativesResult ParseCreatives(const std::string& text, const std::string& source);

  void Attach(World& world);
  void Tick(World& world) override;

  std::shared_ptr<SimNativeAdLoaderB> CreateLoader(const std::string& unit);
  /// One panel fetch for `tag`; `done` runs once, on a worker thread (never, for a unit scripted not to answer).
  void FetchPanelAd(const std::string& tag, std::function<void(const SimPanelAnswer&)> done);

  /// Every load of `unit` (a loader's unit id or a panel tag) answers with this creative when it fills.
  void ScriptCreative(const std::string& unit, SimNativeCreative creative) { scripted_[unit] = std::move(creative); }
  int LoadRequests(const std::string& unit) const;

  SimSchedule& Schedule() { return schedule_; }
  AdSimBehaviour& Behaviour() { return *behaviour_; }

 private:
  friend class SimNativeAdLoaderB;
  /// Counts the request and draws its answer; nullopt when it never answers.
  std::optional<SimUnitScript> Answer(const std::string& unit);
  SimNativeCreative CreativeFor(const std::string& unit);

  std::shared_ptr<AdSimBehaviour> behaviour_;
  std::vector<SimNativeCreative> creatives_;
  std::size_t next_creative_ = 0;
  std::map<std::string, SimNativeCreative> scripted_;
  std::map<std::string, int> load_requests_;
  SimSchedule schedule_;
};

}  // namespace tw
