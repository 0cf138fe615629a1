#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/mediation_strategy.hpp"
#include "ads/native_ads/native_config_remote.hpp"
#include "platform/services/native_ad_service.hpp"

namespace tw {

/// The second network's native-ad loader, configured by the remote record "ads_config_native". It holds at most
/// one ad, walks the record's unit ids on failures (four passes, then a 180 s pause in game time after each
/// further failed pass), and replaces its ad when a view closes after the ad's lifetime. The hub only hands it
/// the remote text; loads start from closing views.
class NativeAdmobManager : public NativeAdsSide {
 public:
  static constexpr int kPassesBeforePause = 3;
  static constexpr double kPauseSeconds = 180;

  std::string_view TypeName() const override { return "NativeAdmobManager"; }

  /// Replaces the record with the one the text reads as (none for an empty or bad text); the held ad, the flags
  /// and the counters stay.
  void InitNativeData(const std::string& text) override;
  void RequestNativeAds() { RequestNativeAd(index); }
  void RequestNativeAd(int index);
  void CallWhenDestroyNative(bool isCheck);
  void RequestNativeDelay();
  void ClearNativeAds();
  bool CheckNative();

  int index = 0;
  /// Failed passes over the whole list since the last successful load.
  int indexContinue = 0;
  bool isLoadingNativeAds = false;
  bool isWaitingLoad = false;
  std::optional<NativeConfigRemote> nativeConfigRemote;
  std::shared_ptr<NativeAd> nativeAd;
  /// Game time of the last successful load.
  float lastTimeLoadedNativeAds = 0;

 private:
  void OnLoaded(const std::shared_ptr<NativeAd>& ad);
  void OnFailed(const std::string& error);

  std::shared_ptr<NativeAdLoader> loader_;
};

}  // namespace tw
