#include <string>

#include "content/menus_parts.hpp"
#include "content/menus_screens.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/noads/ui_no_ads_manager.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

// Above every popup and the coin burst: while the connection is gone nothing of the game may be pressed.
constexpr int kNoInternetOrder = kBurstOrder + 1;

UINoAdsManager& PlaceOffer(World& world, Node& canvas) {
  // The offer reads its minutes from the store at its start, so it sits on an object that is active at load; the
  // popup's own root beneath it stays hidden until the offer opens.
  Node& holder = Stretched(world, canvas, "NoAdsOffer");
  auto* offer = holder.AddComponent<UINoAdsManager>();
  const PopupParts parts = PopupFrame(world, holder, "NoAdsMenu", "No Ads");
  Node& panel = parts.rect_main.Get()->GetNode();
  Picture(Element(world, panel, "OfferIcon", {0, 250}, {280, 280}), "ui/no_ads.svg").raycast_target = false;
  Text& minutes = Label(Element(world, panel, "OfferMinutes", {0, 30}, {400, 150}), "8", 130, ui_kit::kGold);
  Label(Element(world, panel, "OfferUnit", {0, -85}, {760, 70}), "minutes without ads", 48, ui_kit::kInk);
  Label(Element(world, panel, "OfferHint", {0, -170}, {760, 70}), "Watch one video to start", 40, ui_kit::kInk);
  Button& decline =
      PairButton(TextButton(world, panel, "DeclineButton", "ui/btn_grey.svg", {-kPairX, -360}, "No thanks"));
  decline.on_click.Add(offer, &UINoAdsManager::CloseBtn);
  // Light text on the pale grey face is hard to read.
  decline.GetNode().Children().front()->GetComponent<Text>()->color = ui_kit::kInk;
  PairButton(IconButton(world, panel, "AcceptButton", "ui/btn_ad.svg", {kPairX, -360}, "Watch"))
      .on_click.Add(offer, &UINoAdsManager::SaveUsBtn);
  CloseButton(world, panel).on_click.Add(offer, &UINoAdsManager::CloseBtn);
  TakeParts(*offer, parts);
  offer->time_noads_txt = Handle<Text>(&minutes);
  parts.obj_main.Get()->SetActive(false);
  return *offer;
}

Node& PlaceNoInternetOverlay(World& world, Node& canvas) {
  Node& root = Stretched(world, canvas, "NoInternet");
  // The dark sheet is the overlay's input block as well as its look: it takes every tap on the screen.
  root.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kAbyss, 0.92f);
  Picture(Element(world, root, "NoInternetIcon", {0, 220}, {280, 280}), "ui/wifi_off.svg").raycast_target = false;
  Label(Element(world, root, "NoInternetTitle", {0, 0}, {900, 110}), "No internet connection", 64, ui_kit::kFoam);
  // Two lines of their own, each centred: a wrapped text keeps its lines flush left.
  Label(Element(world, root, "NoInternetHint", {0, -120}, {860, 60}), "The game goes on as soon as", 42, ui_kit::kFoam);
  Label(Element(world, root, "NoInternetHint2", {0, -180}, {860, 60}), "you are back online", 42, ui_kit::kFoam);
  root.SetActive(false);
  return root;
}

}  // namespace

void PlaceNoAdsOffer(World& world, UIManager& switcher) {
  Canvas& popups = CreateCanvas(world, "NoAdsCanvas", kPopupOrder);
  switcher.ui_no_ads_manager = Handle<UINoAdsManager>(&PlaceOffer(world, popups.GetNode()));
}

void PlaceNoInternet(World& world, UIManager& switcher) {
  Canvas& canvas = CreateCanvas(world, "NoInternetCanvas", kNoInternetOrder);
  switcher.obj_ui_no_internet = PlaceNoInternetOverlay(world, canvas.GetNode()).GetHandle();
}

}  // namespace tw::content
