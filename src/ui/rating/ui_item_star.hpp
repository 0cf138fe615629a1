#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"

namespace tw {

class UIRatingManager;

/// One star of the rating prompt: a press picks it, and it shows its lit picture while it is part of the choice.
class UIItemStar : public Component {
 public:
  std::string_view TypeName() const override { return "UIItemStar"; }

  /// The player picks this star.
  void ClickMe();
  void Active();
  void Deactive();

  Handle<UIRatingManager> ui_rating_manager;
  /// Its place in the prompt's row, from 0 at the left.
  int index = 0;
  Handle<Node> obj_star_icon;
};

}  // namespace tw
