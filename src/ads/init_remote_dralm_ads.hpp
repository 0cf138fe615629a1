#pragma once

#include "ads/ads_control.hpp"
#include "ads/remote_config_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The loading scene's start-up gate: starts the remote configuration, waits for its first attempt to end,
/// initialises the ads hub and, when asked to, waits for the first app-open ad load; then raises isLoadedDone.
/// Both waits are bounded in real time, so the loading screen always goes on.
class InitRemoteDralmAds : public Component {
 public:
  static constexpr double kRemoteWaitSeconds = 10;
  static constexpr double kOpenAdsWaitSeconds = 5;

  void OnEnable() override;
  void OnFocus(bool has_focus) override;
  std::string_view TypeName() const override { return "InitRemoteDralmAds"; }

  bool IsInitRemote() const { return isInitRemote; }
  bool IsInitAds() const { return isInitAds; }
  bool IsLoadedDone() const { return isLoadedDone; }
  void SetIsLoadedDone(bool done) { isLoadedDone = done; }

  // Editor data.
  Handle<RemoteConfigController> remoteConfigController;
  Handle<AdsControl> adsControl;
  bool isWaitLoadOpenAds = false;

  bool isInitRemote = false;
  bool isInitAds = false;
  bool isLoadedDone = false;
  bool isInit = false;

 private:
  Routine StartUp(bool first);

  // Real times at which the two waits began; a reactivation picks a wait up without restarting its bound.
  double remoteWaitStart_ = -1;
  double openAdsWaitStart_ = -1;
};

/// The tracking-permission request of other platforms; nothing to ask here.
class AppTrackingTransparency : public Component {
 public:
  void RequestATT() {}
  std::string_view TypeName() const override { return "AppTrackingTransparency"; }
};

}  // namespace tw
