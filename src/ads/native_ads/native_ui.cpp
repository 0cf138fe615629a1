/*
 * Fills a view with a native ad's texts, logo and first image, then registers the nodes showing
 * them with the ad. Closing the view hides it and gives the loader, reached through the ads hub,
 * the chance to replace an ad whose lifetime is over. Initialising with no ad takes the same
 * closing path.
 */
#include "ads/native_ads/native_ui.hpp"

#include <algorithm>

#include "ads/ads_control.hpp"
#include "ads/native_ads/native_admob_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw {
namespace {

// The image is drawn as a plain colour, without a sprite, but sized to the texture's proportions;
// a missing RectTransform is added.
void Show(Image& image, const NativeAdImage& texture, Vec2 box) {
  image.sprite = nullptr;
  image.color = texture.color;
  RectTransform* rect = image.GetNode().GetComponent<RectTransform>();
  if (!rect) rect = image.GetNode().AddComponent<RectTransform>();
  rect->SetSize(NativeUI::FitInBox(texture.width, texture.height, box));
}

Handle<Node> NodeOf(const Component& c) { return Handle<Node>(&c.GetNode()); }

}  // namespace

Vec2 NativeUI::FitInBox(int width, int height, Vec2 box) {
  if (width <= 0 || height <= 0) return box;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // The smaller ratio keeps the whole image inside the box: 1000 by 500 in a box of 400 by 300
  // gives 0.4 and 0.6, so the result is 400 by 200. Smaller images are enlarged by the same rule,
  // and a size of zero or less has taken the full box above, which avoids dividing by zero.
  const float scale = std::min(box.x / w, box.y / h);
  return {w * scale, h * scale};
}

void NativeUI::Init(std::shared_ptr<NativeAd> ad) {
  nativeAd = std::move(ad);
  if (!nativeAd) {
    Deactive();
    return;
  }
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  if (Text* title = txtTitle.Get()) title->text = nativeAd->Headline();
  if (Text* body = txtDes.Get()) body->text = nativeAd->Body();
  if (Text* action = txtCallToAction.Get())
    action->text = nativeAd->CallToAction().empty() ? kDefaultCallToAction : nativeAd->CallToAction();

  const auto& logo = nativeAd->AdChoicesLogo();
  if (Image* choice = adChoice.Get()) {
    if (logo) {
      if (!choice->GetNode().ActiveFlag()) choice->GetNode().SetActive(true);
      Show(*choice, *logo, kLogoBox);
    } else if (choice->GetNode().ActiveFlag()) {
      // Hides the logo node so that an earlier ad's logo does not stay beside an ad without one.
      choice->GetNode().SetActive(false);
    }
  }
  const auto& images = nativeAd->Images();
  if (Image* picture = img.Get(); picture && !images.empty()) Show(*picture, images.front(), kImageBox);

  // Only assets the ad really supplies are registered. The default call-to-action text, for
  // example, is shown but its node is not registered.
  if (Text* title = txtTitle.Get(); title && !nativeAd->Headline().empty())
    nativeAd->RegisterView(NativeAdAsset::Headline, NodeOf(*title));
  if (Text* body = txtDes.Get(); body && !nativeAd->Body().empty())
    nativeAd->RegisterView(NativeAdAsset::Body, NodeOf(*body));
  if (Text* action = txtCallToAction.Get(); action && !nativeAd->CallToAction().empty())
    nativeAd->RegisterView(NativeAdAsset::CallToAction, NodeOf(*action));
  if (Image* choice = adChoice.Get(); choice && logo)
    nativeAd->RegisterView(NativeAdAsset::AdChoicesLogo, NodeOf(*choice));
  if (Image* picture = img.Get(); picture && !images.empty()) nativeAd->RegisterImageViews({NodeOf(*picture)});
}

void NativeUI::Deactive() {
  // Inside the destroy callback this does nothing: the object is already on its way out.
  if (GetNode().ActiveFlag()) GetNode().SetActive(false);
  AdsControl* hub = AdsControl::Instance();
  if (!hub) return;
  // The cast skips a hub whose native loader is of another type. The loader itself decides whether
  // to reload, and does nothing when checkEndNAtive is false.
  if (auto* loader = dynamic_cast<NativeAdmobManager*>(hub->nativeAdmobManager.Get()))
    loader->CallWhenDestroyNative(checkEndNAtive);
}

}  // namespace tw
