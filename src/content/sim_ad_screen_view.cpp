/*
 * Shows the simulated ad that SimAdScreen holds as current. PlaceSimAdScreen builds the nodes
 * once, hidden, and gives the view handles to them; after each frame Sync copies the ad's state
 * into the texts and toggles the placeholder and its close button. Control runs the other way
 * through the button, which closes the ad in the model, and the next Sync then hides the
 * placeholder.
 */
#include "content/sim_ad_screen_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/services/sim/sim_ad_screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"

namespace tw {

std::string SimAdTitle(const std::string& format) {
  if (format == "INTER") return "Interstitial ad";
  if (format == "REWARDED") return "Rewarded ad";
  if (format == "APPOPEN") return "App-open ad";
  return format + " ad";
}

std::string SimAdStatus(const SimAd& ad) {
  if (ad.rewarded) return ad.watched ? "Reward earned" : "Watch to the end for the reward";
  return ad.watched ? "Ad finished" : "It can be closed when the time is up";
}

// A rewarded ad passes even before `watched` is set; another format has to wait for it.
bool SimAdMayClose(const SimAd& ad) { return ad.rewarded || ad.watched; }

// The choice is remembered as well as passed on, so that OnDestroy knows whether this view had
// switched player closing on.
void SimAdScreenView::SetPlayerCloses(bool player) {
  player_closes_ = player;
  SimAdScreen::Of(GetWorld())->SetPlayerCloses(player);
}

// With the view goes its close button, so player closing is switched off again; otherwise the
// model would go on expecting a player to close its ads. The service may already be gone by then,
// hence the check.
void SimAdScreenView::OnDestroy() {
  if (!player_closes_) return;
  if (auto screen = GetWorld().Services().Get<SimAdScreen>()) screen->SetPlayerCloses(false);
}

void SimAdScreenView::Sync() {
  Node* placeholder = screen.Get();
  if (!placeholder) return;
  const SimAd& ad = SimAdScreen::Of(GetWorld())->Current();
  if (!ad.showing) {
    // Forgetting the serial lets the next ad restart the clock below.
    serial_ = 0;
    if (placeholder->ActiveInTree()) placeholder->SetActive(false);
    return;
  }
  const double now = GetWorld().GetTime().real_time;
  // A changed serial means a new ad, even if it follows the last one with no hidden frame between;
  // without this its countdown would run from the earlier ad's start.
  if (ad.serial != serial_) {
    serial_ = ad.serial;
    shown_at_ = now;
  }
  if (!placeholder->ActiveInTree()) placeholder->SetActive(true);
  // For a run of 5 seconds, 1.2 seconds in, 3.8 are left and the ceiling shows "4s". Past the end
  // the maximum holds it at 0, and `watched` forces "0s" whatever the clock says.
  const double left = std::max(0.0, ad.run_seconds - (now - shown_at_));
  if (Text* t = title.Get()) t->text = SimAdTitle(ad.format);
  if (Text* t = network.Get()) t->text = ad.network;
  if (Text* t = unit.Get()) t->text = ad.unit;
  if (Text* t = countdown.Get()) t->text = std::to_string(ad.watched ? 0 : static_cast<int>(std::ceil(left))) + "s";
  if (Text* t = status.Get()) t->text = SimAdStatus(ad);
  if (Button* b = close.Get()) {
    const bool may_close = SimAdMayClose(ad);
    if (b->GetNode().ActiveInTree() != may_close) b->GetNode().SetActive(may_close);
  }
}

// The caller gets a reference to a view owned by the canvas node. Texts start empty because Sync
// fills them before the placeholder is first seen with an ad.
SimAdScreenView& PlaceSimAdScreen(World& world, bool player_closes) {
  Canvas& canvas = CreateCanvas(world, "SimAdScreenCanvas", kSimAdScreenSortOrder);
  world.SurviveSceneLoads(&canvas.GetNode());
  auto* view = canvas.GetNode().AddComponent<SimAdScreenView>();

  Node& placeholder = ui_kit::Stretched(world, canvas.GetNode(), "SimAdScreen");
  // An ad covers the whole app and takes every press: an opaque backdrop that is a raycast target.
  placeholder.AddComponent<Image>()->color = ui_kit::kAbyss;
  Node& panel = ui_kit::Element(world, placeholder, "Panel", {0, 0}, {900, 1100});
  panel.AddComponent<Image>(Sprite::Load("ui/popup_panel.svg"));
  // The panel's title band is its top 22..150 px; the content sits below 170 px.
  auto* title = ui_kit::AddText(ui_kit::Element(world, panel, "Title", {0, 464}, {820, 110}), "", 58, ui_kit::kFoam);
  title->bold = true;
  auto* network = ui_kit::AddText(ui_kit::Element(world, panel, "Network", {0, 310}, {820, 80}), "", 52, ui_kit::kInk);
  network->bold = true;
  auto* unit = ui_kit::AddText(ui_kit::Element(world, panel, "Unit", {0, 230}, {820, 60}), "", 40,
                               ui_kit::WithAlpha(ui_kit::kInk, 0.75f));
  Node& ring = ui_kit::Element(world, panel, "Ring", {0, -10}, {260, 260});
  ring.AddComponent<Image>(Sprite::Load("ui/ad_countdown_ring.svg"));
  auto* countdown =
      ui_kit::AddText(ui_kit::Element(world, ring, "Countdown", {0, 0}, {160, 160}), "", 88, ui_kit::kFoam);
  countdown->bold = true;
  auto* status = ui_kit::AddText(ui_kit::Element(world, panel, "Status", {0, -250}, {820, 70}), "", 42, ui_kit::kInk);
  auto* caption = ui_kit::AddText(ui_kit::Element(world, panel, "Caption", {0, -440}, {780, 60}), "Simulated ad", 34,
                                  ui_kit::WithAlpha(ui_kit::kInk, 0.6f));
  caption->bold = true;

  // On the panel's top-right corner, as the game's popups carry theirs.
  Node& close_node = ui_kit::Element(world, panel, "Close", {405, 505}, {120, 130});
  close_node.AddComponent<Image>(Sprite::Load("ui/btn_close.svg"));
  auto* close = close_node.AddComponent<Button>();
  // The button holds the model weakly, so its callback neither keeps the service alive nor touches
  // it once it is gone.
  std::weak_ptr<SimAdScreen> shown = SimAdScreen::Of(world);
  close->on_click.Add([shown] {
    if (auto screen = shown.lock()) screen->Close();
  });

  view->screen = Handle<Node>(&placeholder);
  view->title = Handle<Text>(title);
  view->network = Handle<Text>(network);
  view->unit = Handle<Text>(unit);
  view->countdown = Handle<Text>(countdown);
  view->status = Handle<Text>(status);
  view->close = Handle<Button>(close);
  view->SetPlayerCloses(player_closes);
  // Hidden last, once the handles are set; Sync shows it when an ad is running.
  placeholder.SetActive(false);
  return *view;
}

}  // namespace tw
