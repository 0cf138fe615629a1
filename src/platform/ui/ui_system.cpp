/*
 * Hooks a drawing overlay and an input router into the world's render and input systems, and
 * serves both from the list DrawList rebuilds on each call. Draw walks that list forwards and
 * Raycast backwards, so what is painted last is hit first. Route remembers the component that took
 * the press in pressed_ until the release, and may hand it to a scrolling handler above in the
 * middle of a drag.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_mask.hpp"

namespace tw {
namespace {

// Drawn after the world and after any engine overlay of lower order.
constexpr int kUiOverlayOrder = 100;

// An empty optional means unclipped, which differs from a clip of zero size.
std::optional<ScreenRect> Intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
  if (!a) return b;
  ScreenRect r{{std::max(a->min.x, b.min.x), std::max(a->min.y, b.min.y)},
               {std::min(a->max.x, b.max.x), std::min(a->max.y, b.max.y)}};
  // Rectangles that don't overlap would come out inverted: 0 to 10 against 20 to 30 gives min 20
  // and max 10. Raising max to min makes that a zero size instead.
  r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
  return r;
}

// Appends the node's own graphics before those of its children, which gives the back-to-front
// order. The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings
// alone.
void Collect(Node& node, std::optional<ScreenRect> clip, std::vector<UiSystem::Item>& out, bool is_root) {
  if (!node.ActiveInTree() || node.IsDestroyRequested()) return;
  if (!is_root && node.GetComponent<Canvas>()) return;  // a nested canvas draws on its own
  for (Graphic* g : node.GetComponents<Graphic>())
    if (g->Enabled()) out.push_back({g, clip});
  // This comes after the node's graphics are added, so a mask clips its children but not the
  // picture on its own node.
  if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled())
    if (auto* rect = node.GetComponent<RectTransform>()) clip = Intersect(clip, rect->GetScreenRect());
  for (auto& child : node.Children()) Collect(*child, clip, out, false);
}

// Takes the first running component that is also a PointerHandler. The owner is returned as well
// because PointerHandler is not a Component, and pressed_ holds a component handle.
PointerHandler* HandlerOn(Node& node, Component** owner) {
  for (auto& c : node.Components()) {
    if (!c->IsRunning()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
      *owner = c.get();
      return h;
    }
  }
  return nullptr;
}

/// The nearest handler from `node` up to its canvas; with `wants_drag` only one that takes drags.
PointerHandler* FindHandler(Node* node, bool only_draggers, Component** owner) {
  for (Node* n = node; n; n = n->Parent()) {
    // HandlerOn may write owner even for a handler rejected here, so owner is meaningful only when
    // the result is not null.
    if (PointerHandler* h = HandlerOn(*n, owner); h && (!only_draggers || h->WantsDrag())) return h;
    // The check follows the handler lookup, so a handler on the canvas node itself can still take
    // the press.
    if (n->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  overlay_ = world.EnsureSystem<RenderSystem>().AddOverlay(
      kUiOverlayOrder, [this](World& w, RenderContext& context) { Draw(w, context); });
  router_ = world.EnsureSystem<InputSystem>().AddRouter(
      [this](InputSystem::Phase phase, const PointerEvent& e) { return Route(phase, e); });
}

UiSystem& UiSystem::Ensure(World& world) {
  if (UiSystem* ui = world.GetSystem<UiSystem>()) return *ui;
  // Both systems are ensured first, so the constructor finds them present rather than adding them
  // while this system is itself being added.
  world.EnsureSystem<RenderSystem>();
  world.EnsureSystem<InputSystem>();
  return world.AddSystem<UiSystem>(world);
}

std::vector<UiSystem::Item> UiSystem::DrawList() const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world_.FindComponents<Canvas>())
    if (c->IsRunning()) canvases.push_back(c);
  // A stable sort keeps canvases of equal sort_order in the order they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  std::vector<Item> items;
  for (Canvas* c : canvases) Collect(c->GetNode(), std::nullopt, items, true);
  return items;
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
  auto items = DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycast_target || !g->IsRunning()) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    RectTransform* rect = g->Rect();
    if (!rect || !rect->GetScreenRect().Contains(screen)) continue;
    // Skipping, rather than stopping, lets the press fall through to the next element beneath.
    if (!CanvasGroup::BlocksRaycasts(g->GetNode())) continue;
    return g;
  }
  return nullptr;
}

PointerHandler* UiSystem::PressedHandler() const {
  Component* c = pressed_.Get();
  return c && c->IsRunning() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

bool UiSystem::Route(InputSystem::Phase phase, const PointerEvent& e) {
  using Phase = InputSystem::Phase;
  if (phase == Phase::Down) {
    pressed_.Reset();
    Graphic* hit = Raycast(e.position);
    if (!hit) return false;
    Component* owner = nullptr;
    if (PointerHandler* h = FindHandler(&hit->GetNode(), false, &owner)) {
      pressed_ = Handle<Component>(owner);
      h->OnPointerDown(e);
    }
    return true;
  }
  PointerHandler* h = PressedHandler();
  // A press with no handler, or one whose handler stopped running midway, still counts as taken by
  // the UI.
  if (!h) return true;
  if (phase == Phase::Drag) {
    // The distance is taken from the press position, not the last move, so many small moves add
    // up: six of 2 pixels in one direction make 12 and pass the threshold.
    if (!h->WantsDrag() && Vec2::Distance(e.position, e.press_position) > kDragThreshold) {
      Component* owner = nullptr;
      // The search starts at the parent, so other handlers on the pressed node are not considered.
      // If none above wants drags, the current handler keeps the press.
      Node* from = pressed_.Get()->GetNode().Parent();
      if (PointerHandler* scroller = FindHandler(from, true, &owner)) {
        h->OnPointerCancel();
        pressed_ = Handle<Component>(owner);
        // The scroller gets a press at the original position, then one drag covering the whole
        // distance so far, so the content catches up with the pointer instead of losing the pixels
        // spent reaching the threshold.
        PointerEvent start = e;
        start.position = e.press_position;
        start.delta = {};
        scroller->OnPointerDown(start);
        PointerEvent moved = e;
        moved.delta = e.position - e.press_position;
        scroller->OnDrag(moved);
        return true;
      }
    }
    h->OnDrag(e);
  } else {
    h->OnPointerUp(e);
    pressed_.Reset();
  }
  return true;
}

void UiSystem::Draw(World&, RenderContext& context) {
  float screen_height = context.Size().y;
  for (const Item& item : DrawList()) {
    float alpha = CanvasGroup::EffectiveAlpha(item.graphic->GetNode());
    if (alpha <= 0) continue;
    if (item.clip) {
      const ScreenRect& c = *item.clip;
      // The clip is flipped to surface pixels with a top-left origin, as in Graphic::SurfaceRect.
      context.PushClip({c.min.x, screen_height - c.max.y, c.max.x - c.min.x, c.max.y - c.min.y});
    }
    World::Guard("draw ui", [&] { item.graphic->DrawUi(context, alpha, screen_height); });
    if (item.clip) context.PopClip();
  }
}

}  // namespace tw
