/*
 * Turns anchors, pivot, size and scale into positions by recursing up the parent rectangles to the
 * canvas root, whose local space is canvas space with its origin at the min corner. Points go from
 * local to parent to canvas space, then are multiplied by the canvas's scale factor to reach the
 * screen; ScreenToLocal runs the same chain backwards and can fail. Nothing is cached, so a
 * changed field or parent shows in the next call.
 */
#include "platform/ui/rect_transform.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/ui/canvas.hpp"

namespace tw {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

bool RectTransform::IsCanvasRoot() const { return GetNode().GetComponent<Canvas>() != nullptr; }

RectTransform* RectTransform::ParentRect() const {
  if (IsCanvasRoot()) return nullptr;
  Node* parent = GetNode().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

// In a parent 400 wide, anchors 0.25 and 0.75 with an extra_size of 20 give 200 + 20 = 220. Equal
// anchors, or no parent rectangle, leave extra_size as the whole size.
Vec2 RectTransform::Size() const {
  if (IsCanvasRoot()) return GetNode().GetComponent<Canvas>()->Size();
  RectTransform* parent = ParentRect();
  Vec2 parent_size = parent ? parent->Size() : Vec2{};
  return Mul(parent_size, anchor_max - anchor_min) + extra_size;
}

void RectTransform::SetSize(Vec2 size) {
  RectTransform* parent = ParentRect();
  Vec2 parent_size = parent ? parent->Size() : Vec2{};
  extra_size = size - Mul(parent_size, anchor_max - anchor_min);
}

Vec2 RectTransform::LocalMin() const {
  if (IsCanvasRoot()) return {};
  return -Mul(pivot, Size());
}

Vec2 RectTransform::Scale() const { return GetNode().LocalScale(); }
void RectTransform::SetScale(Vec2 scale) { GetNode().SetLocalScale(scale); }

// The pivot picks a point between the two anchors. A parent 400 wide with a centred pivot spans
// -200 to 200, so anchors 0.25 and 0.75 land on -100 and 100, and a pivot of 0.5 gives 0.
Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {};
  Vec2 pmin = parent->LocalMin();
  Vec2 psize = parent->Size();
  Vec2 amin = pmin + Mul(psize, anchor_min);
  Vec2 amax = pmin + Mul(psize, anchor_max);
  return amin + Mul(amax - amin, pivot);
}

Vec2 RectTransform::PivotInParent() const { return AnchorReference() + anchor_offset; }

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
  if (IsCanvasRoot()) return local;
  Vec2 p = PivotInParent() + Mul(Scale(), local);
  RectTransform* parent = ParentRect();
  return parent ? parent->LocalToCanvas(p) : p;
}

bool RectTransform::CanvasToLocal(Vec2 canvas, Vec2& local) const {
  if (IsCanvasRoot()) {
    local = canvas;
    return true;
  }
  Vec2 in_parent = canvas;
  // The parent converts first, since this element's offset and scale are expressed in the parent's
  // local space.
  if (RectTransform* parent = ParentRect())
    if (!parent->CanvasToLocal(canvas, in_parent)) return false;
  Vec2 s = Scale();
  // A scale near zero squashes the element to a line or point, so there is no single local point
  // to return and the division below would blow up.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  Vec2 d = in_parent - PivotInParent();
  local = {d.x / s.x, d.y / s.y};
  return true;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Canvas* canvas = GetCanvas();
  float factor = canvas ? canvas->ScaleFactor() : 1;
  return LocalToCanvas(local) * factor;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return false;
  float factor = canvas->ScaleFactor();
  if (factor <= 0) return false;
  return CanvasToLocal(screen / factor, local);
}

ScreenRect RectTransform::GetScreenRect() const {
  Vec2 a = LocalToScreen(LocalMin());
  Vec2 b = LocalToScreen(LocalMin() + Size());
  // A negative scale swaps the corners; sorting them keeps min below max, which Contains relies
  // on.
  return {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  RectTransform* parent = ParentRect();
  if (!parent) return;
  Vec2 in_parent;
  if (parent->ScreenToLocal(screen, in_parent)) anchor_offset = in_parent - AnchorReference();
}

void RectTransform::SetParent(RectTransform* parent, bool keep_world_position) {
  // These are measured before the move, because afterwards they would resolve against the new
  // parent.
  Vec2 screen = ScreenPosition();
  ScreenRect before = GetScreenRect();
  Vec2 size = Size();
  GetNode().SetParent(parent ? &parent->GetNode() : nullptr, false);
  if (!keep_world_position || !parent) return;
  // Keep the on-screen size: the local scale absorbs the change of the parents' scale.
  Vec2 old_span = before.Size();
  // Stretch anchors would take a different share of the new parent, so the local size is restored
  // before the spans are compared. If the span then shrinks from 200 to 100, a scale of 1 becomes
  // 2.
  SetSize(size);
  ScreenRect now = GetScreenRect();
  Vec2 new_span = now.Size();
  Vec2 s = Scale();
  if (new_span.x > 1e-6f && new_span.y > 1e-6f)
    SetScale({s.x * old_span.x / new_span.x, s.y * old_span.y / new_span.y});
  SetScreenPosition(screen);
}

bool ScreenToRectLocal(const RectTransform& rect, Vec2 screen, Vec2& local) {
  return rect.ScreenToLocal(screen, local);
}

}  // namespace tw
