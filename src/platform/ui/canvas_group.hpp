#pragma once

#include "platform/core/component.hpp"

namespace tw {

class Node;

/// Fades and gates a whole UI subtree. Alpha is clamped to 0..1 on every set; nested groups multiply.
class CanvasGroup : public Component {
 public:
  bool blocks_raycasts = true;  // false: the subtree takes no pointer input (it falls through)
  bool interactable = true;     // false: buttons and sliders below ignore presses

  std::string_view TypeName() const override { return "CanvasGroup"; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  /// The product of the enabled groups on `node` and its ancestors.
  static float EffectiveAlpha(const Node& node);
  static bool BlocksRaycasts(const Node& node);
  static bool Interactable(const Node& node);

 private:
  float alpha_ = 1;
};

}  // namespace tw
