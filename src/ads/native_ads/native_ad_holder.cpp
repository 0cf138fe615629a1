/*
 * Carries one ad from the native-ad service to the text and image of its view. A fetch takes a
 * serial, the answer crosses to the main loop through the world's queue, and only the answer with
 * the latest serial is drawn and raised as an event. Hiding works apart from this, through the
 * view's canvas group.
 */
#include "ads/native_ads/native_ad_holder.hpp"

#include "ads/networks/ad_networks.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace tw {

void NativeAdHolder::FetchAd() {
  ++fetch_requests_;
  const std::uint64_t serial = ++fetch_serial_;
  MainThreadQueue* queue = &GetWorld().Queue();
  Handle<NativeAdHolder> self(this);
  // The service answers on a thread of its own; the answer is handed to the main loop before anything reads it.
  auto deliver = [queue, self, serial](const NativePanelAnswer& answer) {
    queue->Post([self, serial, answer] {
      // The holder may be destroyed while the answer is queued, so it is looked up again through
      // its handle here.
      NativeAdHolder* holder = self.Get();
      if (holder && holder->fetch_serial_ == serial) holder->Deliver(answer);
    });
  };
  std::shared_ptr<NativeAdService> service = NativeAds(GetWorld().Services());
  if (!service) {
    // Even this immediate failure goes through the queue, so AdFailed comes after FetchAd has
    // returned and the watcher's timeout, started after the fetch, is there to be stopped.
    deliver(NativePanelAnswer{std::nullopt, "no native ad service"});
    return;
  }
  service->FetchPanelAd(tag, deliver);
}

void NativeAdHolder::Deliver(const NativePanelAnswer& answer) {
  if (!answer.creative) {
    AdFailed.Raise(*this, NativeAdFailReport{answer.error});
    return;
  }
  const NativeAdCreative& creative = *answer.creative;
  if (Text* text = headline.Get()) text->text = creative.headline;
  if (Image* image = picture.Get()) {
    image->sprite = nullptr;
    if (!creative.images.empty()) image->color = creative.images.front().color;
  }
  // Set before the event, so listeners already see the holder as loaded; a failed fetch leaves the
  // flag unchanged.
  loaded_ = true;
  AdLoaded.Raise(*this, NativeAdLoadReport{creative.headline});
}

void NativeAdHolder::HideAd() {
  hidden_ = true;
  ApplyHidden();
}

void NativeAdHolder::UnhideAd() {
  hidden_ = false;
  ApplyHidden();
}

void NativeAdHolder::ApplyHidden() {
  Node* view = adView.Get();
  if (!view) return;
  CanvasGroup* group = view->GetComponent<CanvasGroup>();
  if (!group) group = view->AddComponent<CanvasGroup>();
  group->SetAlpha(hidden_ ? 0.0f : 1.0f);
  group->blocks_raycasts = !hidden_;
}

}  // namespace tw
