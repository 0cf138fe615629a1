/*
 * Makes one visit to the shop as a state machine that advances by at most one step per call and
 * returns true while the visit lasts. It opens the shop, presses and reads each ladder's tab in
 * turn, buys the cheapest offer it can get and leaves, skipping the purchase when there is none.
 * After a tap the following calls only count down a wait, so the next look sees the settled
 * screen. If the shop disappears after it was opened, the visit ends and the state is reset for
 * the next one.
 */
#include "shop_visit.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/core/node.hpp"
#include "platform/ui/button.hpp"

namespace tw::autoplay {
namespace {

constexpr double kFps = 60;
// The ladders' tabs, in the shop's order.
constexpr std::array<const char*, 4> kTabs = {"Tab_bag", "Tab_hook", "Tab_rod", "Tab_knife"};
// Popups open and close in a quarter of a second; a press waits a little longer before the next look.
constexpr double kSettleSeconds = 0.5;
// The HUD's shop button stays out of reach (a popup, a walk) for at most this many looks before the visit is off.
constexpr int kOpenAttempts = 10;

bool Pressable(const Node* node) {
  const auto* button = node ? node->GetComponent<Button>() : nullptr;
  return button && button->IsInteractable();
}

}  // namespace

// Returns false without tapping or waiting when the button is not shown, not interactable or off
// the screen. On success it sets the wait: 0.5 seconds makes the next 30 calls idle.
bool ShopVisit::Press(const SceneView& view, Finger& finger, const std::string& name, double seconds) {
  const Node* node = view.Shown(name);
  if (!Pressable(node)) return false;
  const auto at = view.Tappable(*node);
  if (!at) return false;
  finger.Tap(*at);
  wait_frames_ = static_cast<int>(std::lround(seconds * kFps));
  return true;
}

void ShopVisit::Read(const SceneView& view, Offer& offer) const {
  offer = Offer{};
  // Leaves the cost empty, which is how Choice knows that this ladder has nothing to sell.
  if (view.Shown("Max") || !view.Shown("Upgrade")) return;
  const bool centre = view.Shown("MoneyCenter") != nullptr;
  const char* money = centre ? "MoneyCenter" : "MoneyRight";
  offer.cost = std::strtod(view.LabelOf(money).c_str(), nullptr);
  offer.affordable = Pressable(view.Shown(money));
  // The ad is considered only in the layout without the centred price button.
  offer.free_for_ad = !centre && Pressable(view.Shown("AdsButton"));
}

// The first pass takes only what money can buy; ads are tried when that finds nothing. On equal
// costs the earlier tab wins: with affordable costs of 300, 120, 120 and 500 the pick is index 1.
std::optional<std::size_t> ShopVisit::Choice(bool& with_money) const {
  for (const bool money : {true, false}) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < offers_.size(); ++i) {
      const Offer& o = offers_[i];
      if (!o.cost || !(money ? o.affordable : o.free_for_ad)) continue;
      if (!best || *o.cost < *offers_[*best].cost) best = i;
    }
    if (best) {
      with_money = money;
      return best;
    }
  }
  return std::nullopt;
}

// The offers may stay, because Browse overwrites all of them before Choice reads them again.
void ShopVisit::Reset() {
  stage_ = Stage::Open;
  tab_ = 0;
  tab_pressed_ = false;
  attempts_ = 0;
}

bool ShopVisit::operator()(const SceneView& view, Finger& finger) {
  if (wait_frames_ > 0) {
    --wait_frames_;
    return true;
  }
  const bool open = view.Shown("ShopMain") != nullptr;
  switch (stage_) {
    case Stage::Open:
      if (open) {
        stage_ = Stage::Browse;
        return true;
      }
      // Each look counts, whether or not its press succeeds, so ten tries are made and the
      // eleventh look gives up.
      if (++attempts_ > kOpenAttempts) {
        Reset();
        return false;
      }
      Press(view, finger, "ShopButton", 1);
      return true;
    case Stage::Browse:
      if (!open) break;
      // Each tab is pressed, then read once its ladder is displayed.
      if (!tab_pressed_) {
        // A tab that cannot be pressed leaves the flag false and is tried again at the next call.
        tab_pressed_ = Press(view, finger, kTabs[tab_], kSettleSeconds);
        return true;
      }
      Read(view, offers_[tab_]);
      tab_pressed_ = false;
      if (++tab_ < kTabs.size()) return true;
      stage_ = Stage::Leave;
      // The last tab read is still displayed, and the buy buttons have the same names on each tab,
      // so the chosen tab must be pressed again before buying.
      if (const auto pick = Choice(with_money_)) {
        tab_ = *pick;
        stage_ = Stage::Buy;
        Press(view, finger, kTabs[tab_], kSettleSeconds);
      }
      return true;
    case Stage::Buy: {
      if (!open) break;
      const char* button = !with_money_ ? "AdsButton" : view.Shown("MoneyCenter") ? "MoneyCenter" : "MoneyRight";
      Press(view, finger, button, 1);
      // Moves on whether or not the press succeeded, so a visit tries one purchase at most.
      stage_ = Stage::Leave;
      return true;
    }
    case Stage::Leave:
      if (!open) break;
      // Searched under the shop, not by name alone, so that another popup's CloseButton is not
      // taken. ShopMain is known to be shown here, as the test above has just passed.
      if (const Node* close = SceneView::ShownUnder(*view.Shown("ShopMain"), "CloseButton"))
        if (const auto at = view.Tappable(*close)) {
          finger.Tap(*at);
          wait_frames_ = static_cast<int>(std::lround(kFps));
        }
      return true;
  }
  // Reached when the shop is no longer shown: the normal end after closing it, or an early one if
  // it vanished while browsing or buying.
  Reset();
  return false;
}

}  // namespace tw::autoplay
