/*
 * Maps each ladder value to fixed text through a switch, with the decimal number as fallback.
 */
#include "state/item_type.hpp"

namespace tw {

std::string ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Bag: return "Bag";
    case ItemType::Hook: return "Hook";
    case ItemType::Rod: return "Rod";
    case ItemType::Knife: return "Knife";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace tw
