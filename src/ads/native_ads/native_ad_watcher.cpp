#include "ads/native_ads/native_ad_watcher.hpp"

#include <limits>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/prefs/prefs_of.hpp"

namespace tw {

void NativeAdWatcher::OnCreate() {
  // The stamp is kept under the holder's tag, so a watcher pointed at another object's holder would refresh one
  // panel on the other's clock: such a scene is refused rather than half-working.
  NativeAdHolder* holder = nativeAdHolder.Get();
  if (holder && holder != GetNode().GetComponent<NativeAdHolder>()) {
    Log::Error("NativeAdWatcher on '" + GetNode().Name() + "': nativeAdHolder is not the holder on its own object");
    nativeAdHolder.Reset();
    return;
  }
  SubscribeOnce(holder);
}

void NativeAdWatcher::OnStart() { CheckAndEnsureAd(); }

void NativeAdWatcher::OnDestroy() { Unsubscribe(nativeAdHolder.Get()); }

void NativeAdWatcher::SubscribeOnce(NativeAdHolder* holder) {
  if (!holder || _subscribed) return;
  holder->AdLoaded.Add(this, &NativeAdWatcher::OnAdLoaded);
  holder->AdFailed.Add(this, &NativeAdWatcher::OnAdFailed);
  _subscribed = true;
}

void NativeAdWatcher::Unsubscribe(NativeAdHolder* holder) {
  if (!holder || !_subscribed) return;
  holder->AdLoaded.Remove(this, &NativeAdWatcher::OnAdLoaded);
  holder->AdFailed.Remove(this, &NativeAdWatcher::OnAdFailed);
  _subscribed = false;
}

void NativeAdWatcher::CheckAndEnsureAd() {
  NativeAdHolder* holder = nativeAdHolder.Get();
  if (!holder) return;
  const float stamp = PrefsOf(GetWorld().Services()).GetFloat(holder->tag, -1);
  // A stamp from an earlier run may lie ahead of this run's clock: the age is negative then, never stale.
  const double age = stamp < 0 ? std::numeric_limits<double>::infinity()
                               : GetWorld().GetTime().real_time_since_startup - static_cast<double>(stamp);
  if (age > AD_STALE_SECONDS || !holder->IsLoaded()) {
    _pendingShow = true;
    holder->GetNode().SetActive(true);
    holder->FetchAd();
    RestartLoadTimeout();
    Log::Info(std::string("[Ad] Fetching… reason=") + (holder->IsLoaded() ? "stale" : "not_loaded"));
    return;
  }
  holder->UnhideAd();
}

void NativeAdWatcher::StopLoadTimeout() {
  if (_loadTimeoutCo) StopRoutine(_loadTimeoutCo);
  _loadTimeoutCo = {};
}

void NativeAdWatcher::RestartLoadTimeout() {
  StopLoadTimeout();
  _loadTimeoutCo = StartRoutine(LoadTimeoutCo());
}

Routine NativeAdWatcher::LoadTimeoutCo() {
  co_await WaitRealSeconds(LOAD_TIMEOUT_SECONDS);
  NativeAdHolder* holder = nativeAdHolder.Get();
  if (holder && !holder->IsLoaded()) {
    _pendingShow = false;
    Log::Warning("[Ad] Load timeout → show placeholder or retry");
    holder->HideAd();
  }
  _loadTimeoutCo = {};
}

void NativeAdWatcher::OnAdLoaded(NativeAdHolder& /*sender*/, const NativeAdLoadReport& /*report*/) {
  NativeAdHolder* holder = GetNode().GetComponent<NativeAdHolder>();
  if (!holder) return;
  Log::Error("OnAdLoaded " + holder->tag);
  holder->SetLoaded(true);
  const float now = static_cast<float>(GetWorld().GetTime().real_time_since_startup);
  // The preferences store is write-through: the set is on disk when it returns, so there is nothing to flush.
  PrefsOf(GetWorld().Services()).SetFloat(holder->tag, now);
  StopLoadTimeout();
  if (Node* view = holder->adView.Get()) {
    Log::Error(view->Name());
    view->SetActive(true);
  }
  if (_pendingShow) {
    holder->UnhideAd();
    _pendingShow = false;
  }
  Log::Info("[Ad] Loaded tag=" + holder->tag + " at " + FormatFloat(now));
}

void NativeAdWatcher::OnAdFailed(NativeAdHolder& sender, const NativeAdFailReport& report) {
  StopLoadTimeout();
  _pendingShow = false;
  Log::Warning("[Ad] Failed: " + report.loadError);
  sender.HideAd();
}

}  // namespace tw
