/*
 * Registering a view for an asset that already has one replaces it, and destroying the ad drops
 * every handle and refuses later registrations.
 */
#include "platform/services/native_ad_service.hpp"

namespace tw {

bool NativeAd::RegisterView(NativeAdAsset asset, Handle<Node> view) {
  if (destroyed_) return false;
  views_[asset] = std::move(view);
  return true;
}

bool NativeAd::RegisterImageViews(std::vector<Handle<Node>> views) {
  if (destroyed_) return false;
  image_views_ = std::move(views);
  return true;
}

void NativeAd::Destroy() {
  destroyed_ = true;
  views_.clear();
  image_views_.clear();
}

}  // namespace tw
