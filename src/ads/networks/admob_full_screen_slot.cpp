/*
 * Takes one AdMob full-screen ad through load, hold, show and end. The network's answer to Load
 * goes to Hold, which replaces the held ad and hooks up its events. Show checks the hub and the
 * ad, raises the hub's isShowingAds and calls Present; a close or a failed show then lands in End,
 * which reports to the hub and passes the owner's ended callback along. FloorWalkStep builds a
 * load callback for owners that walk down a list of units.
 */
#include "ads/networks/admob_full_screen_slot.hpp"

#include "ads/ads_control.hpp"
#include "ads/firebase_event.hpp"
#include "ads/networks/ad_networks.hpp"
#include "ads/networks/admob_revenue.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

// The step holds references to index and delay, and the index moves before the delayed load runs:
// a failure at index 2 makes it 3, then load is called after delay. The index is not capped here,
// so load has to cope with one past its last floor.
std::function<void(bool)> FloorWalkStep(Component& owner, int& index, const float& delay, std::string retry_name,
                                        std::function<void()> load) {
  return [&owner, &index, &delay, retry_name = std::move(retry_name), load = std::move(load)](bool loaded) {
    if (loaded) {
      index = 0;
      return;
    }
    ++index;
    owner.Invoke(retry_name, delay, load);
  };
}

// The platform label of every AdMob revenue report of the floor strategies.
constexpr const char* kPlatform = "admob_sdk";

AdmobFullScreenSlot::AdmobFullScreenSlot(AdFormat format, Component& owner, std::function<void(bool loaded)> loaded,
                                         std::function<void()> ended)
    : format_(format), owner_(&owner), loaded_(std::move(loaded)), ended_(std::move(ended)) {}

void AdmobFullScreenSlot::Load(const std::string& id) {
  if (loading_) return;
  auto network = UnitNetwork(owner_->GetWorld().Services());
  if (!network) return;
  // Set before the request, so that an answer given during the call itself can clear it; set
  // afterwards, it would stay true and block later loads.
  loading_ = true;
  Destroy();
  if (!Interstitial()) Log::Info("Loading the rewarded ad.");
  // The slot lives inside its owner: the owner's handle tells whether the answer still has somewhere to go.
  Handle<Component> owner = Owner();
  network->Load(
      format_, id, AdRequest{}, [this, owner](std::shared_ptr<UnitFullScreenAd> ad, const std::string& error) {
        if (!owner) {
          if (ad) ad->Destroy();
          return;
        }
        // Cleared before loaded_ runs, so a callback that loads again at once is not dropped.
        loading_ = false;
        if (!ad || !error.empty()) {
          Log::Error((Interstitial() ? "interstitial ad failed to load an ad with error : "
                                     : "Rewarded ad failed to load an ad with error : ") +
                     error);
          if (loaded_) loaded_(false);
          return;
        }
        Log::Info((Interstitial() ? "Interstitial ad loaded with response : " : "Rewarded ad loaded with response : ") +
                  ad->ResponseInfo());
        Hold(std::move(ad));
        if (loaded_) loaded_(true);
      });
}

// The handlers are tied to the owner's handle because the ad is shared and may outlive the slot,
// which some of them reach through this.
void AdmobFullScreenSlot::Hold(std::shared_ptr<UnitFullScreenAd> ad) {
  if (ad_) ad_->Destroy();
  ad_ = std::move(ad);
  on_screen_ = false;
  const bool inter = Interstitial();
  const Handle<Component> owner = Owner();
  ad_->Paid.Add(owner, [this](const AdPaidValue& value) {
    FirebaseEvent::LogEventAdsImpresstion(owner_->GetWorld(), kPlatform, "", "", AdmobRevenue(value), "");
  });
  ad_->ImpressionRecorded.Add(owner, [inter] {
    Log::Info(inter ? "Interstitial ad recorded an impression." : "Rewarded ad recorded an impression.");
  });
  ad_->Clicked.Add(owner, [inter] { Log::Info(inter ? "Interstitial ad was clicked." : "Rewarded ad was clicked."); });
  ad_->FullScreenContentOpened.Add(owner, [inter] {
    Log::Info(inter ? "Interstitial ad full screen content opened." : "Rewarded ad full screen content opened.");
  });
  ad_->FullScreenContentClosed.Add(owner, [this, inter] {
    Log::Info(inter ? "Interstitial ad full screen content closed." : "Rewarded ad full screen content closed.");
    End();
  });
  ad_->FullScreenContentFailed.Add(owner, [this, inter](const std::string& error) {
    Log::Error((inter ? "Interstitial ad failed to open full screen content with error : "
                      : "Rewarded ad failed to open full screen content with error : ") +
               error);
    End();
  });
}

bool AdmobFullScreenSlot::Show(bool log_success) {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  if (!Ready()) {
    Log::Error(Interstitial() ? "Interstitial ad is not ready yet." : "RW ad is not ready yet.");
    return false;
  }
  if (Interstitial()) {
    Log::Info("Showing interstitial ad.");
  } else if (log_success) {
    Log::Info("Showing Rw ad.");
  }
  // Raised before the ad is presented, so that another Show in the meantime returns false.
  hub->isShowingAds = true;
  Present(*hub);
  return true;
}

// ad_ is used unchecked here, so the caller must have seen Ready() return true.
void AdmobFullScreenSlot::Present(AdsControl& hub) {
  on_screen_ = true;
  if (Interstitial()) {
    ad_->Show();
    return;
  }
  // The reward arrives on the SDK's own thread: it only sets the hub's atomic flag, paid out on the next frame.
  ad_->Show([reward_hub = Handle<AdsControl>(&hub)] {
    if (AdsControl* h = reward_hub.Get()) h->isGetReward = true;
  });
}

void AdmobFullScreenSlot::Destroy() {
  if (!ad_) return;
  ad_->Destroy();
  ad_.reset();
  on_screen_ = false;
}

// on_screen_ falls before the report, so OnScreen() is already false when the ended callback runs.
// The spent ad stays held until the next Load, Hold or Destroy.
void AdmobFullScreenSlot::End() {
  on_screen_ = false;
  AdsControl::ReportFullScreenAdEnded(Interstitial(), ended_);
}

}  // namespace tw
