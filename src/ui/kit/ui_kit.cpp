/*
 * Turns an Anchoring into laid-out nodes: Stretched and Element pick the anchors and go through
 * Anchored, which creates the child and lets Place copy the layout onto its new RectTransform.
 */
#include "ui/kit/ui_kit.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw::ui_kit {

// Overwrites all five layout fields, so nothing of an earlier layout in them survives; scale and
// parent are left alone.
RectTransform& Place(RectTransform& rect, const Anchoring& at) {
  rect.anchor_min = at.anchor_min;
  rect.anchor_max = at.anchor_max;
  rect.pivot = at.pivot;
  rect.anchor_offset = at.offset;
  rect.extra_size = at.size;
  return rect;
}

Node& Anchored(World& world, Node& parent, const std::string& name, const Anchoring& at) {
  Node* node = world.CreateNode(name, &parent);
  Place(*node->AddComponent<RectTransform>(), at);
  return *node;
}

Node& Stretched(World& world, Node& parent, const std::string& name) {
  return Anchored(world, parent, name, Span({0, 0}, {1, 1}));
}

Node& Element(World& world, Node& parent, const std::string& name, Vec2 offset, Vec2 size) {
  return Anchored(world, parent, name, Pin({0.5f, 0.5f}, offset, size));
}

// The returned pointer lets the caller change the text later; the node holds the component.
Text* AddText(Node& node, std::string text, float font_size, Color color) {
  auto* t = node.AddComponent<Text>(std::move(text));
  t->font_size = font_size;
  t->color = color;
  return t;
}

}  // namespace tw::ui_kit
