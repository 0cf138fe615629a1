#pragma once

#include <string_view>

#include "ads/native_ads/native_ad_holder.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace tw {

/// Keeps one native-ad panel fresh: fetches anew when no ad is loaded or the last load is older than 15 s, shows
/// the new ad once it arrives, gives up after 8 s of real time, and keeps the moment of the last load (real time
/// since start) in the preferences under the holder's tag. It sits on its holder's object; the panel switcher
/// calls CheckAndEnsureAd when a popup closes and when the map opens.
class NativeAdWatcher : public Component {
 public:
  static constexpr float AD_STALE_SECONDS = 15;
  static constexpr float LOAD_TIMEOUT_SECONDS = 8;

  std::string_view TypeName() const override { return "NativeAdWatcher"; }
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void CheckAndEnsureAd();

  bool IsPendingShow() const { return _pendingShow; }
  bool IsTimeoutRunning() const { return _loadTimeoutCo && IsRoutineRunning(_loadTimeoutCo); }

  /// Editor data: the holder on this watcher's own object.
  Handle<NativeAdHolder> nativeAdHolder;

 private:
  void SubscribeOnce(NativeAdHolder* holder);
  void Unsubscribe(NativeAdHolder* holder);
  void RestartLoadTimeout();
  void StopLoadTimeout();
  Routine LoadTimeoutCo();
  void OnAdLoaded(NativeAdHolder& sender, const NativeAdLoadReport& report);
  void OnAdFailed(NativeAdHolder& sender, const NativeAdFailReport& report);

  bool _subscribed = false;
  bool _pendingShow = false;
  RoutineHandle _loadTimeoutCo;
};

}  // namespace tw
