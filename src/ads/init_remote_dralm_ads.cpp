#include "ads/init_remote_dralm_ads.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

void InitRemoteDralmAds::OnEnable() {
  // The start-up runs once per lifetime and its flags only move forward. A deactivation stops the routine, so a
  // reactivation before it finished picks the waits up again, without a second start of the remote configuration.
  if (isLoadedDone) return;
  const bool first = !isInit;
  if (first) {
    isInit = true;
    isInitRemote = false;
    isInitAds = false;
  }
  StartRoutine(StartUp(first));
}

Routine InitRemoteDralmAds::StartUp(bool first) {
  if (remoteWaitStart_ < 0) remoteWaitStart_ = GetWorld().GetTime().real_time;
  if (RemoteConfigController* remote = remoteConfigController.Get(); remote && first) remote->Init();
  while (!isInitRemote) {
    RemoteConfigController* remote = remoteConfigController.Get();
    if (!remote || remote->isInit) break;
    if (GetWorld().GetTime().real_time - remoteWaitStart_ >= kRemoteWaitSeconds) {
      Log::Warning("start-up: remote configuration did not answer in time; the ads start from the stored record");
      break;
    }
    co_await NextFrame{};
  }
  isInitRemote = true;
  if (AdsControl* hub = adsControl.Get()) hub->Init();
  isInitAds = true;
  if (!isWaitLoadOpenAds) {
    isLoadedDone = true;
    co_return;
  }
  if (openAdsWaitStart_ < 0) openAdsWaitStart_ = GetWorld().GetTime().real_time;
  while (true) {
    AdsControl* hub = adsControl.Get();
    if (!hub || hub->isLoadOpenAdsDone) break;
    if (GetWorld().GetTime().real_time - openAdsWaitStart_ >= kOpenAdsWaitSeconds) {
      Log::Warning("start-up: no app-open ad result in time; loading goes on");
      break;
    }
    co_await NextFrame{};
  }
  isLoadedDone = true;
}

void InitRemoteDralmAds::OnFocus(bool has_focus) {
  if (!has_focus || !isInit) return;
  RemoteConfigController* remote = remoteConfigController.Get();
  if (remote && !remote->IsFetch && remote->isFetching) remote->Reinit();
}

}  // namespace tw
