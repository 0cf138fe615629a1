#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

class UIItemStar;

/// The rating prompt: a row of stars, all lit when it opens, and two buttons. Submitting with one of the top two
/// stars picked leads to the platform's in-app review; any submit stores that the game was rated, so the prompt
/// is never offered again. Closing without a choice passes through a forced ad and leaves the prompt for a later
/// run. Opened and closed through the panel switcher, which pauses the game under it, so it animates on real time.
class UIRatingManager : public Component {
 public:
  /// A choice above this index (the fourth star or a later one) asks for the review.
  static constexpr int kHighestLowChoice = 2;
  static constexpr float kSeconds = 0.25f;
  static constexpr float kClosedScale = 1.5f;

  std::string_view TypeName() const override { return "UIRatingManager"; }

  void Active();
  void Deactive();
  /// Lights the stars 0..index and darkens the rest; the player's choice is now `index`.
  void ActiveStar(int index);
  void SubmitBtn();
  void CloseBtn();

  int Index() const { return index; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  /// The panel's content, shown once the prompt has faded in.
  Handle<Node> obj_popup;
  Handle<CanvasGroup> canvas_group;
  std::vector<Handle<UIItemStar>> list_star;

 private:
  int index = 0;
};

}  // namespace tw
