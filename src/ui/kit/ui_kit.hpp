#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace tw {

class Node;
class RectTransform;
class Text;
class World;

/// The harbour palette and the small builders every game screen is made of: the ad overlays, the loading
/// screen, the menus, the hub's controls and the customers' bars.
namespace ui_kit {

inline constexpr Color kInk{0x2b / 255.0f, 0x3a / 255.0f, 0x4a / 255.0f, 1};
inline constexpr Color kFoam{0xf4 / 255.0f, 0xfb / 255.0f, 0xff / 255.0f, 1};
inline constexpr Color kAbyss{0x0c / 255.0f, 0x2f / 255.0f, 0x4f / 255.0f, 1};
inline constexpr Color kSeaDeep{0x15 / 255.0f, 0x5a / 255.0f, 0x8a / 255.0f, 1};
inline constexpr Color kGold{0xff / 255.0f, 0xc9 / 255.0f, 0x4a / 255.0f, 1};
inline constexpr Color kKelpDark{0x2e / 255.0f, 0x7a / 255.0f, 0x4a / 255.0f, 1};

constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// Where an element sits in its parent's rectangle: the anchors (0..1 of the parent: one point, or the region it
/// stretches over), its own pivot (0..1), the pivot's offset from the anchors' reference point and the size beyond
/// the anchors' region (canvas units, y up).
struct Anchoring {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{};
  Vec2 size{};
};

/// `size` with its pivot on the same point of itself as `anchor` of the parent (a corner on a corner, an edge's
/// middle on an edge's middle), `offset` from there.
constexpr Anchoring Pin(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
/// `size` with `pivot` of itself at `anchor` of the parent plus `offset`.
constexpr Anchoring Pin(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
  return {anchor, anchor, pivot, offset, size};
}
/// The parent's region from `min` to `max` (0..1), grown by `extra` (negative: an inset on both sides).
constexpr Anchoring Span(Vec2 min, Vec2 max, Vec2 extra = {}) { return {min, max, {0.5f, 0.5f}, {}, extra}; }

/// Lays `rect` out by `at`.
RectTransform& Place(RectTransform& rect, const Anchoring& at);
/// A child element laid out by `at`.
Node& Anchored(World& world, Node& parent, const std::string& name, const Anchoring& at);
/// A child element covering its parent's whole rectangle.
Node& Stretched(World& world, Node& parent, const std::string& name);
/// A child element of `size`, centred on its parent's centre plus `offset` (canvas units, y up).
Node& Element(World& world, Node& parent, const std::string& name, Vec2 offset, Vec2 size);
/// A text centred in `node`'s rectangle, wrapped at its width.
Text* AddText(Node& node, std::string text, float font_size, Color color);

}  // namespace ui_kit
}  // namespace tw
