/*
 * Assembles a native-ad panel in code: the holder and watcher sit on the panel node, the drawn
 * parts on a view below it. The order matters, since activating the panel sets the watcher going
 * and it needs its holder by then.
 */
#include "ads/native_ads/native_ad_panel.hpp"

#include "ads/native_ads/native_ad_holder.hpp"
#include "ads/native_ads/native_ad_watcher.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw {
namespace {

RectTransform* Rect(Node& node, Vec2 size, Vec2 position = {}) {
  auto* rect = node.AddComponent<RectTransform>();
  rect->extra_size = size;
  rect->anchor_offset = position;
  return rect;
}

}  // namespace

NativeAdWatcher* BuildNativeAdPanel(World& world, Node* parent, const std::string& name, const std::string& tag) {
  // The watcher subscribes when it is created, so the panel stays inactive until its references are set.
  Node* panel = world.CreateNode(name, parent);
  panel->SetActive(false);
  Rect(*panel, {1000, 320});
  auto* holder = panel->AddComponent<NativeAdHolder>();
  holder->tag = tag;

  Node* view = world.CreateNode("AdView", panel);
  Rect(*view, {1000, 320});
  view->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.9f, 1};
  view->AddComponent<CanvasGroup>();

  Node* picture = world.CreateNode("Picture", view);
  // With offsets taken between centres, the picture spans x from -480 to 0 and the headline from
  // 20 to 480, which leaves a gap of 20 inside the 1000-wide view.
  Rect(*picture, {480, 252}, {-240, 0});
  auto* image = picture->AddComponent<Image>();
  image->raycast_target = false;

  Node* headline = world.CreateNode("Headline", view);
  Rect(*headline, {460, 200}, {250, 0});
  auto* text = headline->AddComponent<Text>();
  text->font_size = 36;
  text->bold = true;

  holder->adView = Handle<Node>(view);
  holder->headline = Handle<Text>(text);
  holder->picture = Handle<Image>(image);
  auto* watcher = panel->AddComponent<NativeAdWatcher>();
  // The holder must be the one on this same node: the watcher's OnCreate refuses another and drops
  // the reference, after which nothing would be fetched.
  watcher->nativeAdHolder = Handle<NativeAdHolder>(holder);
  panel->SetActive(true);
  return watcher;
}

}  // namespace tw
