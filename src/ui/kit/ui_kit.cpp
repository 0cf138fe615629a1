#include "ui/kit/ui_kit.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw::ui_kit {

Node& Stretched(World& world, Node& parent, const std::string& name) {
  Node* node = world.CreateNode(name, &parent);
  auto* rect = node->AddComponent<RectTransform>();
  rect->anchor_min = {0, 0};
  rect->anchor_max = {1, 1};
  rect->extra_size = {0, 0};
  return *node;
}

Node& Element(World& world, Node& parent, const std::string& name, Vec2 offset, Vec2 size) {
  Node* node = world.CreateNode(name, &parent);
  auto* rect = node->AddComponent<RectTransform>();
  rect->anchor_offset = offset;
  rect->extra_size = size;
  return *node;
}

Text* AddText(Node& node, std::string text, float font_size, Color color) {
  auto* t = node.AddComponent<Text>(std::move(text));
  t->font_size = font_size;
  t->color = color;
  return t;
}

}  // namespace tw::ui_kit
