#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Canvas;

/// An axis-aligned rectangle in screen pixels, origin bottom-left, y up.
struct ScreenRect {
  Vec2 min;
  Vec2 max;
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// The layout of a UI element inside its parent's rectangle. Anchors (0..1 of the parent) fix a reference point or
/// stretch region; the pivot (0..1 of this rectangle) is the point that sits at the anchor offset and the
/// origin of the element's local space; the node's local scale scales the element around its pivot. Units are
/// canvas units (the 1080 x 1920 reference). The rectangle under a canvas's node is the canvas itself.
class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchor_offset;
  Vec2 extra_size{100, 100};

  std::string_view TypeName() const override { return "RectTransform"; }

  /// The rectangle's size (the parent's stretch region plus extra_size).
  Vec2 Size() const;
  /// Sets extra_size so the rectangle gets this size under its current anchors.
  void SetSize(Vec2 size);
  /// The rectangle in its own local space: min corner and size (the pivot is at the origin).
  Vec2 LocalMin() const;
  Vec2 Scale() const;
  void SetScale(Vec2 scale);

  /// The parent element's rectangle transform (null at a canvas root or outside any canvas).
  RectTransform* ParentRect() const;
  Canvas* GetCanvas() const;
  bool IsCanvasRoot() const;

  /// Local point of this element to screen pixels, and back. ScreenToLocal fails outside any canvas or on a zero
  /// scale.
  Vec2 LocalToScreen(Vec2 local) const;
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  ScreenRect GetScreenRect() const;
  /// The pivot's place on screen.
  Vec2 ScreenPosition() const { return LocalToScreen({}); }
  void SetScreenPosition(Vec2 screen);

  /// Moves the element under `parent`; with keep_world_position its place and size on screen stay.
  void SetParent(RectTransform* parent, bool keep_world_position = true);

 private:
  /// Where the pivot sits in the parent's local space.
  Vec2 PivotInParent() const;
  Vec2 AnchorReference() const;
  Vec2 LocalToCanvas(Vec2 local) const;
  bool CanvasToLocal(Vec2 canvas, Vec2& local) const;
};

/// Screen point to a rectangle's local point (pivot at the origin); false when it cannot be converted.
bool ScreenToRectLocal(const RectTransform& rect, Vec2 screen, Vec2& local);

}  // namespace tw
