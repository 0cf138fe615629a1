/*
 * Loads one native ad at a time by walking the unit ids of the remote record. A request creates a
 * loader, whose answer either stores the ad or moves on to the next id, with a pause once too many
 * passes have failed. The held ad and the loading and waiting flags together gate new requests, so
 * a path that wants a fresh load must clear them first.
 */
#include "ads/native_ads/native_admob_manager.hpp"

#include "ads/networks/ad_networks.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

void NativeAdmobManager::InitNativeData(const std::string& text) { nativeConfigRemote = ReadNativeConfigRemote(text); }

void NativeAdmobManager::RequestNativeAd(int at) {
  if (!nativeConfigRemote || nativeAd || isLoadingNativeAds || isWaitingLoad) return;
  isLoadingNativeAds = true;
  const auto& ids = nativeConfigRemote->ListId;
  const std::string id =
      at >= 0 && at < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(at)] : std::string();
  // An index outside the list also ends here, with the flag lowered so that a later call is not
  // blocked.
  if (id.empty()) {
    isLoadingNativeAds = false;
    return;
  }
  std::shared_ptr<NativeAdService> service = NativeAds(GetWorld().Services());
  if (!service) {
    // Without the network nothing could ever answer, and walking the list would never pause.
    Log::Error("NativeAdmobManager: no native ad network installed");
    isLoadingNativeAds = false;
    return;
  }
  loader_ = service->CreateLoader(id);
  Handle<NativeAdmobManager> self(this);
  NativeAdLoader* loader = loader_.get();
  // The handlers are added before LoadAd so that an immediate answer is not missed, and they
  // ignore a loader that has since been replaced.
  loader_->Loaded.Add(self, [self, loader](const std::shared_ptr<NativeAd>& ad) {
    NativeAdmobManager* manager = self.Get();
    if (manager && manager->loader_.get() == loader) manager->OnLoaded(ad);
  });
  loader_->Failed.Add(self, [self, loader](const std::string& error) {
    NativeAdmobManager* manager = self.Get();
    if (manager && manager->loader_.get() == loader) manager->OnFailed(error);
  });
  loader_->LoadAd(AdRequest{});
}

void NativeAdmobManager::OnLoaded(const std::shared_ptr<NativeAd>& ad) {
  isLoadingNativeAds = false;
  nativeAd = ad;
  index = 0;
  indexContinue = 0;
  lastTimeLoadedNativeAds = static_cast<float>(GetWorld().GetTime().time);
}

void NativeAdmobManager::OnFailed(const std::string& /*error*/) {
  const bool was_waiting = isWaitingLoad;
  isLoadingNativeAds = false;
  if (was_waiting) return;
  ++index;
  const int count = nativeConfigRemote ? static_cast<int>(nativeConfigRemote->ListId.size()) : 0;
  if (index >= count) {
    ++indexContinue;
    // With two ids, failures 2, 4 and 6 wrap to the first id and failure 8 makes the count 4,
    // which starts the pause. The count survives the pause, so the next full failed pass pauses
    // again at once; only a successful load resets it.
    if (indexContinue > kPassesBeforePause) {
      isWaitingLoad = true;
      Invoke("RequestNativeDelay", kPauseSeconds, [this] { RequestNativeDelay(); });
      return;
    }
    index = 0;
  }
  RequestNativeAd(index);
}

void NativeAdmobManager::CallWhenDestroyNative(bool isCheck) {
  if (!isCheck || !nativeConfigRemote) return;
  const double now = GetWorld().GetTime().time;
  // With a load at 100 s and a TimeDestroy of 30, a view closing at 129 s keeps the ad and one
  // closing at 130 s replaces it.
  if (now < static_cast<double>(lastTimeLoadedNativeAds) + nativeConfigRemote->TimeDestroy || isLoadingNativeAds ||
      isWaitingLoad)
    return;
  ClearNativeAds();
  isLoadingNativeAds = false;
  isWaitingLoad = false;
  index = 0;
  RequestNativeAd(0);
}

void NativeAdmobManager::RequestNativeDelay() {
  isLoadingNativeAds = false;
  isWaitingLoad = false;
  index = 0;
  RequestNativeAd(0);
}

void NativeAdmobManager::ClearNativeAds() {
  if (nativeAd) nativeAd->Destroy();
  nativeAd = nullptr;
}

bool NativeAdmobManager::CheckNative() {
  if (!nativeConfigRemote) return false;
  if (!nativeConfigRemote->IsEnable) return false;
  if (nativeAd) return true;
  // The answer is false even though a load may start here; a caller has to ask again later to find
  // the ad.
  RequestNativeAd(index);
  return false;
}

}  // namespace tw
