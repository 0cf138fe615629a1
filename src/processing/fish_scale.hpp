#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class ItemScales;
class ScaleHealth;
class SpriteRenderer;

/// The root of a fish's processing object: its default scale set, the bonus sets it may carry, and the scales
/// still on it. Once the last live scale is gone it starts the cooking phase.
class FishScale : public Component {
 public:
  std::string_view TypeName() const override { return "FishScale"; }
  void OnFrame() override;

  /// Fills the live scales from the default set and, when asked, from one bonus set drawn by kind.
  void Init(bool have_new_scale, int count_random);
  void RemoveScale(const ScaleHealth* scale);
  int GetNumOfScales() const { return static_cast<int>(list_scale.size()); }

  const std::vector<Handle<ScaleHealth>>& List_scale() const { return list_scale; }
  SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer.Get(); }

  Handle<ItemScales> item_sacles_df;
  std::vector<Handle<ItemScales>> list_item_scales_bn;
  std::vector<Handle<ScaleHealth>> list_scale;
  Handle<SpriteRenderer> spriteRenderer;
  bool is_done = false;
};

}  // namespace tw
