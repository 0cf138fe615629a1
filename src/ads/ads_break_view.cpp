#include "ads/ads_break_view.hpp"

#include "ads/ads_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"

namespace tw {

void AdsBreakView::Sync() {
  const AdsManager* source = placements.Get();
  if (!source) return;
  if (CanvasGroup* g = group.Get()) g->SetAlpha(source->ads_break_alpha);
  if (Text* t = countdown.Get()) t->text = source->txt_time_ads_break;
}

void PlaceAdsBreakOverlay(World& world, AdsManager& placements) {
  Canvas& canvas = CreateCanvas(world, "AdsBreakCanvas", kAdsBreakSortOrder);
  world.SurviveSceneLoads(&canvas.GetNode());
  Node& root = canvas.GetNode();

  Node& overlay = ui_kit::Stretched(world, root, "ads_break");
  auto* group = overlay.AddComponent<CanvasGroup>();
  // Authored transparent: the first break fades in from nothing, later ones from where the last one left off.
  group->SetAlpha(0);
  // The backdrop is a raycast target over the whole screen: nothing beneath is pressed while the break runs.
  ui_kit::Stretched(world, overlay, "Backdrop").AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kInk, 0.78f);
  Node& ring = ui_kit::Element(world, overlay, "Ring", {0, 80}, {260, 260});
  ring.AddComponent<Image>(Sprite::Load("ui/ad_countdown_ring.svg"));
  Node& timer = ui_kit::Element(world, ring, "txt_time_ads_break", {0, 0}, {160, 160});
  auto* countdown = ui_kit::AddText(timer, "", 96, ui_kit::kFoam);
  countdown->bold = true;
  Node& caption = ui_kit::Element(world, overlay, "Caption", {0, -140}, {900, 90});
  ui_kit::AddText(caption, "Ad break", 60, ui_kit::kFoam)->bold = true;

  auto* view = overlay.AddComponent<AdsBreakView>();
  view->placements = Handle<AdsManager>(&placements);
  view->group = Handle<CanvasGroup>(group);
  view->countdown = Handle<Text>(countdown);
  overlay.SetActive(placements.ads_break_shown);
  placements.ads_break = Handle<Node>(&overlay);

  // A passing toast: it takes no presses, so the game under it goes on as usual.
  Node& notice = ui_kit::Element(world, root, "noAds", {0, -560}, {840, 140});
  auto* strip = notice.AddComponent<Image>();
  strip->color = ui_kit::WithAlpha(ui_kit::kInk, 0.88f);
  strip->raycast_target = false;
  ui_kit::AddText(ui_kit::Element(world, notice, "Text", {0, 0}, {800, 120}), kNoAdsNoticeText, 46, ui_kit::kFoam);
  notice.SetActive(placements.no_ads_shown);
  placements.noAds = Handle<Node>(&notice);
}

}  // namespace tw
