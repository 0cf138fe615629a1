#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {
class Node;
class World;
}  // namespace tw

namespace tw::autoplay {

/// The world as a player sees it in one frame: what is shown, where on the screen, and what the labels say. It
/// answers only from nodes that are active, and from positions that lie on the screen: what a player cannot see,
/// the autoplayer cannot use. Screen points are pixels from the bottom-left corner, as input events are.
class SceneView {
 public:
  explicit SceneView(const World& world);

  const std::string& SceneName() const;
  Vec2 ScreenSize() const { return screen_; }

  /// The first shown node of that name, or null.
  Node* Shown(std::string_view name) const;
  /// Every shown node of that name, in tree order.
  std::vector<Node*> AllShown(std::string_view name) const;
  /// The first shown node of that name under `root`, or null.
  static Node* ShownUnder(const Node& root, std::string_view name);
  /// The centre of a shown UI element whose rectangle lies on the screen: where a finger would press it.
  std::optional<Vec2> Tappable(std::string_view name) const;
  std::optional<Vec2> Tappable(const Node& element) const;
  /// A shown UI element's rectangle on the screen.
  std::optional<ScreenRect> RectOf(const Node& element) const;
  /// Where a shown world node appears on the screen through the drawing camera, when it is on it.
  std::optional<Vec2> OnScreen(const Node& node) const;
  /// The same, without the on-screen test (for a target the player knows is just off the view's edge).
  std::optional<Vec2> Projected(const Node& node) const;
  /// Every shown node with that tag that appears on the screen, with its screen position.
  std::vector<std::pair<Node*, Vec2>> TaggedOnScreen(std::string_view tag) const;
  /// The label of a shown text element under a shown node of that name; empty when there is none.
  std::string LabelOf(std::string_view name) const;

  /// "a/b" on a counter: the two numbers, when the label has that form.
  static std::optional<std::pair<int, int>> Fraction(const std::string& label);

 private:
  bool InsideScreen(Vec2 p) const;

  const World& world_;
  Vec2 screen_;
};

}  // namespace tw::autoplay
