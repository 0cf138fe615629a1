#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace tw {

class FishItem;

/// One dish on the feeding belt: its portion picture and its value; a tap serves it to the current customer.
class ItemUITray : public Component {
 public:
  std::string_view TypeName() const override { return "ItemUITray"; }

  /// Portion thresholds, shared with the customer's meat portions.
  static constexpr float kLargeAbove = 450;
  static constexpr float kMediumAbove = 150;

  void Init(const std::shared_ptr<FishItem>& item);
  void ClickMe();

  Handle<Image> image_meat;
  /// Small, medium and large portion.
  std::array<SpriteRef, 3> spr_meat;
  Handle<Text> txt_count;
  std::shared_ptr<FishItem> fish_item;
};

}  // namespace tw
