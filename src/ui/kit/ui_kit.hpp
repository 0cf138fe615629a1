#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace tw {

class Node;
class Text;
class World;

/// The harbour palette and the small builders every game screen is made of: the ad overlays, the loading
/// screen and the menus.
namespace ui_kit {

inline constexpr Color kInk{0x2b / 255.0f, 0x3a / 255.0f, 0x4a / 255.0f, 1};
inline constexpr Color kFoam{0xf4 / 255.0f, 0xfb / 255.0f, 0xff / 255.0f, 1};
inline constexpr Color kAbyss{0x0c / 255.0f, 0x2f / 255.0f, 0x4f / 255.0f, 1};
inline constexpr Color kSeaDeep{0x15 / 255.0f, 0x5a / 255.0f, 0x8a / 255.0f, 1};
inline constexpr Color kGold{0xff / 255.0f, 0xc9 / 255.0f, 0x4a / 255.0f, 1};
inline constexpr Color kKelpDark{0x2e / 255.0f, 0x7a / 255.0f, 0x4a / 255.0f, 1};

constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// A child element covering its parent's whole rectangle.
Node& Stretched(World& world, Node& parent, const std::string& name);
/// A child element of `size`, centred on its parent's centre plus `offset` (canvas units, y up).
Node& Element(World& world, Node& parent, const std::string& name, Vec2 offset, Vec2 size);
/// A text centred in `node`'s rectangle, wrapped at its width.
Text* AddText(Node& node, std::string text, float font_size, Color color);

}  // namespace ui_kit
}  // namespace tw
