#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/services/ad_network_types.hpp"

namespace tw {

class Node;

/// A picture of a native ad: its pixel size and the colour it is painted in.
struct NativeAdImage {
  int width = 0;
  int height = 0;
  Color color = Color::White();
};

/// What one native ad carries. Empty texts are assets the ad does not have.
struct NativeAdCreative {
  std::string headline;
  std::string body;
  std::string call_to_action;
  std::optional<NativeAdImage> ad_choices_logo;
  std::vector<NativeAdImage> images;
};

/// The parts of a native ad a view can register for click and impression tracking.
enum class NativeAdAsset { Headline, Body, CallToAction, AdChoicesLogo };

/// One loaded native ad of the unit network. Destroy releases it; a destroyed ad tracks nothing.
class NativeAd {
 public:
  NativeAd(std::string unit, NativeAdCreative creative) : unit_(std::move(unit)), creative_(std::move(creative)) {}

  const std::string& Unit() const { return unit_; }
  const std::string& Headline() const { return creative_.headline; }
  const std::string& Body() const { return creative_.body; }
  const std::string& CallToAction() const { return creative_.call_to_action; }
  const std::optional<NativeAdImage>& AdChoicesLogo() const { return creative_.ad_choices_logo; }
  const std::vector<NativeAdImage>& Images() const { return creative_.images; }

  /// Whether the view was taken (false once the ad is destroyed).
  bool RegisterView(NativeAdAsset asset, Handle<Node> view);
  bool RegisterImageViews(std::vector<Handle<Node>> views);
  const std::map<NativeAdAsset, Handle<Node>>& RegisteredViews() const { return views_; }
  const std::vector<Handle<Node>>& RegisteredImageViews() const { return image_views_; }

  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string unit_;
  NativeAdCreative creative_;
  std::map<NativeAdAsset, Handle<Node>> views_;
  std::vector<Handle<Node>> image_views_;
  bool destroyed_ = false;
};

/// A native-ad loader of the unit network for one unit. Each load answers once, on a later frame on the main
/// loop, with Loaded or Failed; an empty or unknown unit id fails.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual const std::string& Unit() const = 0;

  Event<const std::shared_ptr<NativeAd>&> Loaded;
  Event<const std::string&> Failed;
};

/// The answer the native panel service gives one fetch: a creative, or the load error.
struct NativePanelAnswer {
  std::optional<NativeAdCreative> creative;
  std::string error;
};

/// The two native-ad services: the unit network's native-ad loader, and the panel service whose holders fetch one
/// ad each by their tag. Panel answers arrive on a thread of the service's own.
class NativeAdService {
 public:
  virtual ~NativeAdService() = default;

  virtual std::shared_ptr<NativeAdLoader> CreateLoader(const std::string& unit) = 0;
  /// One panel fetch for `tag`; `done` runs once, on a worker thread.
  virtual void FetchPanelAd(const std::string& tag, std::function<void(const NativePanelAnswer&)> done) = 0;
};

}  // namespace tw
