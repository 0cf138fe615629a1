/*
 * Looks up nodes by name or tag and turns their positions into screen pixels, giving null or
 * nullopt for what is not live or not on the screen. UI elements get there through their
 * RectTransform, world nodes through the main camera, and both are tested against the same screen
 * bounds. The size is taken once at construction while nodes are looked up at each call, so a view
 * is meant for one frame.
 */
#include "scene_view.hpp"

#include <cstdio>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/ui/text.hpp"

namespace tw::autoplay {

// Without a main camera the default size stands in, so UI elements can still be tested against the
// bounds.
SceneView::SceneView(const World& world) : world_(world) {
  const Camera2D* camera = Camera2D::Main(world);
  screen_ = camera ? camera->ViewportSize() : Vec2{kDefaultWidth, kDefaultHeight};
}

const std::string& SceneView::SceneName() const { return world_.ActiveSceneName(); }

Node* SceneView::Shown(std::string_view name) const {
  Node* node = world_.FindByName(name);
  return node && node->IsLive() ? node : nullptr;
}

namespace {

// Parents come before their children. A node that is not live ends the walk there, so its whole
// subtree is passed over.
void CollectShown(Node& node, std::string_view name, std::vector<Node*>& out) {
  if (!node.IsLive()) return;
  if (node.Name() == name) out.push_back(&node);
  for (const auto& child : node.Children()) CollectShown(*child, name, out);
}

}  // namespace

std::vector<Node*> SceneView::AllShown(std::string_view name) const {
  std::vector<Node*> found;
  for (const auto& root : world_.Roots()) CollectShown(*root, name, found);
  return found;
}

// Searches depth first: a match deep inside the first child wins over a second direct child of
// that name. The root itself is tested neither for its name nor for being live.
Node* SceneView::ShownUnder(const Node& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (!child->IsLive()) continue;
    if (child->Name() == name) return child.get();
    if (Node* found = ShownUnder(*child, name)) return found;
  }
  return nullptr;
}

std::optional<ScreenRect> SceneView::RectOf(const Node& element) const {
  if (!element.IsLive()) return std::nullopt;
  const auto* rect = element.GetComponent<RectTransform>();
  if (!rect || !rect->GetCanvas()) return std::nullopt;
  return rect->GetScreenRect();
}

// Only the centre has to be on the screen. A rectangle from (-40, 100) to (80, 200) is cut by the
// left edge but is pressed at (20, 150).
std::optional<Vec2> SceneView::Tappable(const Node& element) const {
  const auto rect = RectOf(element);
  if (!rect) return std::nullopt;
  const Vec2 centre = (rect->min + rect->max) * 0.5f;
  if (!InsideScreen(centre)) return std::nullopt;
  return centre;
}

std::optional<Vec2> SceneView::Tappable(std::string_view name) const {
  const Node* node = Shown(name);
  return node ? Tappable(*node) : std::nullopt;
}

std::optional<Vec2> SceneView::Projected(const Node& node) const {
  const Camera2D* camera = Camera2D::Main(world_);
  if (!camera || !node.IsLive()) return std::nullopt;
  return camera->WorldToScreen(node.Position());
}

std::optional<Vec2> SceneView::OnScreen(const Node& node) const {
  const auto p = Projected(node);
  if (!p || !InsideScreen(*p)) return std::nullopt;
  return p;
}

std::vector<std::pair<Node*, Vec2>> SceneView::TaggedOnScreen(std::string_view tag) const {
  std::vector<std::pair<Node*, Vec2>> found;
  for (Node* node : world_.FindAllByTag(tag))
    if (const auto p = OnScreen(*node)) found.emplace_back(node, *p);
  return found;
}

// Takes the first Text found on the node or below it, so the order of children decides which label
// is read when there are several.
std::string SceneView::LabelOf(std::string_view name) const {
  const Node* node = Shown(name);
  if (!node) return {};
  const auto texts = node->GetComponentsInChildren<Text>();
  return texts.empty() ? std::string() : texts.front()->text;
}

// "3/10" gives 3 and 10, while "3" or "/10" gives nothing. Text after the second number is not
// looked at.
std::optional<std::pair<int, int>> SceneView::Fraction(const std::string& label) {
  int have = 0, of = 0;
  if (std::sscanf(label.c_str(), "%d/%d", &have, &of) != 2) return std::nullopt;
  return std::make_pair(have, of);
}

// The edges count as inside, so a point at exactly the width or height passes.
bool SceneView::InsideScreen(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x <= screen_.x && p.y <= screen_.y; }

}  // namespace tw::autoplay
