/*
 * Keeps the list of scales still on a fish and starts cooking when it runs empty. Init has to fill
 * the list before the first OnFrame, because an empty list there already counts as done.
 */
#include "processing/fish_scale.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "processing/bonus_scale_rule.hpp"
#include "processing/item_scales.hpp"
#include "processing/scale_health.hpp"
#include "processing/scaling_scene_manager.hpp"

namespace tw {

void FishScale::Init(bool have_new_scale, int count_random) {
  list_scale.clear();
  if (const ItemScales* set = item_sacles_df.Get()) list_scale = set->list_scale;
  if (!have_new_scale || list_item_scales_bn.empty()) return;
  const auto kind = static_cast<ScaleType>(DrawBonusScaleType(count_random));
  for (const Handle<ItemScales>& handle : list_item_scales_bn) {
    ItemScales* set = handle.Get();
    if (!set || set->scale_type != kind) continue;
    set->GetNode().SetActive(true);
    list_scale.insert(list_scale.end(), set->list_scale.begin(), set->list_scale.end());
    // Only the first set of the drawn kind is added; without a match the fish keeps just its
    // default scales.
    return;
  }
}

void FishScale::RemoveScale(const ScaleHealth* scale) {
  // Handles whose scale is gone are dropped too, so they cannot keep the list from emptying.
  std::erase_if(list_scale, [scale](const Handle<ScaleHealth>& h) { return h.Get() == scale || !h; });
}

void FishScale::OnFrame() {
  if (is_done || !list_scale.empty()) return;
  is_done = true;
  if (ScalingSceneManager* manager = ScalingSceneManager::Instance()) manager->ActiveBurn();
  Log::Info("All scales removed, fish is done.");
}

}  // namespace tw
