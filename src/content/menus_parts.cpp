/*
 * Holds the building blocks that the menu builders share: pictures, labels, buttons and the popup
 * frame. Each button is a sized node with art, most with a label, and comes back without a click
 * handler, which the caller adds. `PopupFrame` returns handles to the root, the panel and the
 * fading group for the popup's component.
 */
#include "content/menus_parts.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"

namespace tw::content::menus {

Image& Picture(Node& node, const std::string& art) { return *node.AddComponent<Image>(Sprite::Load(art)); }

// Labels ignore taps, so a press on a button's text reaches the face behind it.
Text& Label(Node& node, std::string text, float size, Color color) {
  Text* t = ui_kit::AddText(node, std::move(text), size, color);
  t->bold = true;
  t->raycast_target = false;
  return *t;
}

Button& IconButton(World& world, Node& parent, const std::string& name, const std::string& art, Vec2 offset,
                   std::string label) {
  // The label spans x -50 to 180 on a face from -200 to 200, leaving the left 150 for the icon.
  Node& node = Element(world, parent, name, offset, {400, 150});
  Picture(node, art);
  Label(Element(world, node, "Label", {65, 5}, {230, 120}), std::move(label), 54, ui_kit::kFoam);
  return *node.AddComponent<Button>();
}

Button& TextButton(World& world, Node& parent, const std::string& name, const std::string& art, Vec2 offset,
                   std::string label) {
  Node& node = Element(world, parent, name, offset, {400, 150});
  Picture(node, art);
  Label(Element(world, node, "Label", {0, 5}, {360, 120}), std::move(label), 50, ui_kit::kFoam);
  return *node.AddComponent<Button>();
}

// At 0.9 a 400-wide button is 360 wide; centred at -200 and 200 the pair spans -380 to -20 and 20
// to 380, so 40 lies between them and 70 to each rim.
Button& PairButton(Button& button) {
  constexpr float kPairScale = 0.9f;
  button.GetNode().GetComponent<RectTransform>()->SetScale({kPairScale, kPairScale});
  return button;
}

PopupParts PopupFrame(World& world, Node& canvas, const std::string& name, const std::string& title) {
  Node& root = ui_kit::Stretched(world, canvas, name);
  auto* group = root.AddComponent<CanvasGroup>();
  root.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kInk, 0.6f);
  // The fixed scale has a node of its own, so the panel's scale stays free to be animated. At 0.88
  // the height of 1100 becomes 968.
  Node& fit = Element(world, root, "Fit", {0, 0}, {900, 1100});
  fit.GetComponent<RectTransform>()->SetScale({kPanelFit, kPanelFit});
  Node& panel = Element(world, fit, "Panel", {0, 0}, {900, 1100});
  Picture(panel, "ui/popup_panel.svg");
  Label(Element(world, panel, "Title", {0, 464}, {640, 110}), title, 72, ui_kit::kFoam);
  return {root.GetHandle(), Handle<RectTransform>(panel.GetComponent<RectTransform>()), Handle<CanvasGroup>(group)};
}

Button& CloseButton(World& world, Node& panel) {
  Node& node = Element(world, panel, "CloseButton", {390, 500}, {120, 130});
  Picture(node, "ui/btn_close.svg");
  return *node.AddComponent<Button>();
}

}  // namespace tw::content::menus
