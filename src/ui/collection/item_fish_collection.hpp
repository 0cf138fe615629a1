#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace tw {

class FishItem;

/// One cell of the collection grid: a species with its picture, name, stars and a frame by its star count, in
/// the seen look or the hidden look. The reveal clip of its animator swaps the hidden look for the seen one at its
/// "Reveal" event, so the picture changes while the cell is small.
class ItemFishCollection : public Component {
 public:
  std::string_view TypeName() const override { return "ItemFishCollection"; }
  void OnCreate() override;

  void Init(const FishItem& fish);
  void Active();
  void Deactive();
  /// The reveal of a species caught since the last visit, with the collect sound.
  void Collection();

  const std::string& Name_fish() const { return name_fish; }
  /// Whether the species' stars did not fit this cell (outside 1..frames, or more than the star objects), so
  /// Init showed what fitted.
  bool Clamped() const { return clamped_; }

  std::string name_fish;
  Handle<Image> imagr_frame;
  /// Frame sprites by star count: entry star - 1.
  std::vector<SpriteRef> sprite_frames;
  Handle<Node> obj_hide;
  Handle<Image> image_hide;
  Handle<Node> obj_active;
  Handle<Image> image_active;
  Handle<Text> txt_name;
  std::vector<Handle<Node>> obj_stars;
  Handle<Animator> anim;

 private:
  void ShowLook(bool seen);
  void Trigger(std::string_view trigger);
  bool clamped_ = false;
};

}  // namespace tw
