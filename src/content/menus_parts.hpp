#pragma once

#include <string>

#include "platform/core/math.hpp"
#include "ui/kit/ui_kit.hpp"

namespace tw {
class Button;
class Image;
class Node;
class Text;
class World;
struct PopupParts;
}  // namespace tw

namespace tw::content::menus {

// The menus are laid out with the kit's builders.
using ui_kit::Anchored;
using ui_kit::Element;
using ui_kit::Pin;
using ui_kit::Stretched;

/// The art is 900 x 1100; drawn at this scale a popup keeps clear of the edges of a landscape window too (whose
/// canvas is about 1080 units high).
inline constexpr float kPanelFit = 0.88f;
/// The popups' canvases sit above the HUD and the controls; the coin burst above the popups.
inline constexpr int kHudOrder = 3;
inline constexpr int kPopupOrder = 10;
inline constexpr int kBurstOrder = 11;

Image& Picture(Node& node, const std::string& art);
Text& Label(Node& node, std::string text, float size, Color color);
/// A 400 x 150 button with its icon at the left (btn_ad, btn_money): the label fills the face beside the icon.
Button& IconButton(World& world, Node& parent, const std::string& name, const std::string& art, Vec2 offset,
                   std::string label);
/// A 400 x 150 plain button (btn_green, btn_blue, btn_grey) with a centred label.
Button& TextButton(World& world, Node& parent, const std::string& name, const std::string& art, Vec2 offset,
                   std::string label);
/// Two buttons side by side on a popup's panel stand at -kPairX and kPairX, each made smaller by `PairButton` so
/// that they keep clear of each other and of the panel's rim.
inline constexpr float kPairX = 200;
Button& PairButton(Button& button);
/// A popup's root under `canvas`: a full-screen backdrop that takes every tap missing the panel, its fading group,
/// and the 900 x 1100 panel with `title` in its title band. The root is left active; the builder hides it last.
PopupParts PopupFrame(World& world, Node& canvas, const std::string& name, const std::string& title);
/// The round close button on the panel's top-right corner.
Button& CloseButton(World& world, Node& panel);

}  // namespace tw::content::menus
