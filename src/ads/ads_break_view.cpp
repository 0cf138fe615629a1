#include "ads/ads_break_view.hpp"

#include "ads/ads_manager.hpp"
#include "ads/ads_ui_style.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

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

  Node& overlay = ads_ui::Stretched(world, root, "ads_break");
  auto* group = overlay.AddComponent<CanvasGroup>();
  // Authored transparent: the first break fades in from nothing, later ones from where the last one left off.
  group->SetAlpha(0);
  // The backdrop is a raycast target over the whole screen: nothing beneath is pressed while the break runs.
  ads_ui::Stretched(world, overlay, "Backdrop").AddComponent<Image>()->color = ads_ui::WithAlpha(ads_ui::kInk, 0.78f);
  Node& ring = ads_ui::Element(world, overlay, "Ring", {0, 80}, {260, 260});
  ring.AddComponent<Image>(Sprite::Load("ui/ad_countdown_ring.svg"));
  auto* countdown = ads_ui::AddText(ads_ui::Element(world, ring, "txt_time_ads_break", {0, 0}, {160, 160}), "", 96, ads_ui::kFoam);
  countdown->bold = true;
  ads_ui::AddText(ads_ui::Element(world, overlay, "Caption", {0, -140}, {900, 90}), "Ad break", 60, ads_ui::kFoam)->bold = true;

  auto* view = overlay.AddComponent<AdsBreakView>();
  view->placements = Handle<AdsManager>(&placements);
  view->group = Handle<CanvasGroup>(group);
  view->countdown = Handle<Text>(countdown);
  overlay.SetActive(placements.ads_break_shown);
  placements.ads_break = Handle<Node>(&overlay);

  // A passing toast: it takes no presses, so the game under it goes on as usual.
  Node& notice = ads_ui::Element(world, root, "noAds", {0, -560}, {840, 140});
  auto* strip = notice.AddComponent<Image>();
  strip->color = ads_ui::WithAlpha(ads_ui::kInk, 0.88f);
  strip->raycast_target = false;
  ads_ui::AddText(ads_ui::Element(world, notice, "Text", {0, 0}, {800, 120}), kNoAdsNoticeText, 46, ads_ui::kFoam);
  notice.SetActive(placements.no_ads_shown);
  placements.noAds = Handle<Node>(&notice);
}

}  // namespace tw
