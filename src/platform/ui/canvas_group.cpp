/*
 * Each query walks from the node up to the root and combines the enabled groups it meets, so
 * nothing is cached and a changed group counts from the next call.
 */
#include "platform/ui/canvas_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/node.hpp"

namespace tw {

// NaN gets its own branch because std::clamp would return it unchanged, and it would then spread
// through the product in EffectiveAlpha.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const Node& node) {
  float a = 1;
  for (const Node* n = &node; n; n = n->Parent())
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled()) a *= g->Alpha();
  return a;
}

bool CanvasGroup::BlocksRaycasts(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->blocks_raycasts) return false;
  return true;
}

bool CanvasGroup::Interactable(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace tw
