#include "ui/noads/ui_no_ads_manager.hpp"

#include <cmath>

#include "ads/ads_manager.hpp"
#include "fishing/audio_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "services/firebase_manager.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

namespace {

// The offer's own variant of the popup animation: only the growth overshoots, and nothing moves linearly.
constexpr PopupEases kOfferEases{kDefaultEase, Ease::OutBack, kDefaultEase, kDefaultEase};

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
}

}  // namespace

// A damaged stored value (not a number at all) is read as a first offer rather than turned into a window of
// garbage minutes; it is left in the store until the next accepted offer writes over it.
void UINoAdsManager::OnStart() {
  PrefsStore& store = PrefsOf(GetWorld().Services());
  if (!store.HasKey(kTimeKey)) {
    time_noads = kFirstMinutes;
    store.SetFloat(kTimeKey, time_noads);
    return;
  }
  const float stored = store.GetFloat(kTimeKey, kFirstMinutes);
  time_noads = std::isfinite(stored) ? stored : kFirstMinutes;
}

void UINoAdsManager::Active() {
  popup_animation::Open(Parts(), {}, kOfferEases);
  if (Text* text = time_noads_txt.Get()) text->text = FormatFloat(time_noads);
}

void UINoAdsManager::Deactive() { popup_animation::Close(Parts(), {}, kOfferEases); }

void UINoAdsManager::CloseBtn() {
  PlayClick();
  if (UIManager* ui = UIManager::Instance()) ui->DeactiveUINoads();
}

void UINoAdsManager::SaveUsBtn() {
  PlayClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowReward([self = Handle<UINoAdsManager>(this)] {
    if (UINoAdsManager* offer = self.Get()) offer->Rewarded();
  });
}

void UINoAdsManager::Rewarded() {
  if (AdsManager* ads = AdsManager::Instance()) ads->SetTimeNoAds(ToIntTruncated(time_noads).value_or(0));
  if (time_noads > kLastMinutes) time_noads -= kStepMinutes;
  PrefsOf(GetWorld().Services()).SetFloat(kTimeKey, time_noads);
  if (UIManager* ui = UIManager::Instance()) ui->DeactiveUINoads();
  if (FirebaseManager* analytics = FirebaseManager::Instance())
    analytics->LogEventAds(Ads_type::rw, true, Ads_pos::no_ads);
}

}  // namespace tw
