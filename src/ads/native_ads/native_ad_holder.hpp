#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/services/native_ad_service.hpp"

namespace tw {

class Image;
class Node;
class Text;

/// What a holder reports with a loaded ad.
struct NativeAdLoadReport {
  std::string headline;
};

/// What a holder reports with a failed fetch.
struct NativeAdFailReport {
  std::string loadError;
};

/// The native-ad panel service's holder: fetches one ad for its tag, draws it in its ad view (a headline and a
/// picture), hides and unhides it, and reports each fetch as loaded or failed, always on the main loop. Hidden
/// and the ad view's own active state are separate: a hidden ad stays laid out but is not drawn and takes no
/// touches. Asking again while a fetch runs starts a new one and drops the older answer when it comes: a fetch
/// whose answer is lost must not keep the panel from ever fetching again.
class NativeAdHolder : public Component {
 public:
  std::string_view TypeName() const override { return "NativeAdHolder"; }

  void FetchAd();
  void HideAd();
  void UnhideAd();
  bool IsHidden() const { return hidden_; }

  bool IsLoaded() const { return loaded_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  /// How many fetches were asked for, in flight or not.
  int FetchRequests() const { return fetch_requests_; }

  // Editor data.
  std::string tag;
  /// The view the ad is drawn in; its canvas group does the hiding.
  Handle<Node> adView;
  Handle<Text> headline;
  Handle<Image> picture;

  Event<NativeAdHolder&, const NativeAdLoadReport&> AdLoaded;
  Event<NativeAdHolder&, const NativeAdFailReport&> AdFailed;

  /// The service's answer to a fetch, on the main loop.
  void Deliver(const NativePanelAnswer& answer);

 private:
  void ApplyHidden();

  bool loaded_ = false;
  bool hidden_ = false;
  /// The serial of the latest fetch; answers to earlier ones are dropped.
  std::uint64_t fetch_serial_ = 0;
  int fetch_requests_ = 0;
};

}  // namespace tw
