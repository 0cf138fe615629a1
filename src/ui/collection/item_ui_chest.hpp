#pragma once

#include <string_view>

#include "platform/anim/animator.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace tw {

class DataRewardCollection;

/// One milestone chest on the collection's star bar: ahead (closed, no badge), claimable (badge, "CanOpen") or
/// claimed (the check mark, "Idle"). A claim goes through the claim popup, and the milestone is marked claimed
/// only once its money has been paid, so a run that ends before the payment leaves the chest to claim again.
class ItemUIChest : public Component {
 public:
  std::string_view TypeName() const override { return "ItemUIChest"; }

  void Init(int index, const DataRewardCollection& milestone, SpriteRef sprite, bool reached, bool claimed);
  /// Plays "CanOpen" again while the chest is claimable (every opening of the collection).
  void ReInit();
  /// The milestone has just been reached.
  void CallCanOpen(SpriteRef sprite);
  void ClickMe();

  Handle<Animator> anim;
  Handle<Image> image;
  Handle<Text> txtCount;
  Handle<Node> obj_check;
  Handle<Node> obj_noti;
  int count_star = 0;
  int count_money = 0;
  int index = 0;
  bool can_open = false;

 private:
  void SetSprite(SpriteRef sprite);
  void ShowBadge(bool shown);
  void Play(std::string_view state);
};

}  // namespace tw
