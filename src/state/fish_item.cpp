/*
 * Builds a clone field by field, leaving star and sprite at their defaults and marking it unscaled
 * even when the source is a dish.
 */
#include "state/fish_item.hpp"

namespace tw {

std::shared_ptr<FishItem> FishItem::Clone() const {
  auto clone = std::make_shared<FishItem>();
  clone->displayName = displayName;
  clone->camSize = camSize;
  clone->scaleValue = scaleValue;
  clone->scaleDurability = scaleDurability;
  clone->value = value;
  clone->scalingPrefab = scalingPrefab;
  clone->burnPrefab = burnPrefab;
  clone->scaled = false;
  return clone;
}

}  // namespace tw
