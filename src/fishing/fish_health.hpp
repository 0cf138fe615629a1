#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/layer_mask.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/slider.hpp"
#include "state/fish_item.hpp"

namespace tw {

class FishMovement;

/// A fish's hit points, its hit flash and health bar, its fade in and out by the hook's line of sight, its mirror,
/// and its capture: into the bag and the collection, counted, reported, and gone in a burst.
class FishHealth : public Component {
 public:
  /// Where the running number of fish caught over all runs is stored.
  static constexpr std::string_view kCountKey = "count_fish_caught";

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "FishHealth"; }

  void dealDamage(int healthValue) { currentHealth -= healthValue; }
  void die();
  void FlashDamage();
  void ActiveDisplay();
  void HideDisplay();
  void Flip(bool _flip);

  std::shared_ptr<const FishItem> fishItem;
  int MaxHealth = 5;
  int currentHealth = 5;
  int previousHealth = 5;
  Handle<SpriteRenderer> spriteRenderer;
  bool have_line_rend = false;
  Handle<LineRenderer> line_rend;
  Color flashColor{1, 0, 0, 1};
  float flashDuration = 0.1f;
  Handle<FishMovement> fish_movement;
  Handle<Node> obj_canvas;
  Handle<Slider> health_slider;
  TweenHandle tween_hide;
  bool active_canvas = false;
  bool active_display = true;
  LayerMask obstacleLayer = LayerMask::None();

 private:
  Routine Flash();
  void Fade(float from, float to);
  void SetCanvasShown(bool shown);
  void UpdateVisibility();
};

}  // namespace tw
