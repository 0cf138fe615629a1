#pragma once

#include <string>

namespace tw {

/// The four upgrade ladders. The value's name is the parameter name of the upgrade analytics event and the key of
/// the shop's tabs, so it is spelled exactly as here.
enum class ItemType { Bag = 0, Hook = 1, Rod = 2, Knife = 3 };

/// "Bag", "Hook", "Rod" or "Knife"; the number in decimal for a value outside the four.
std::string ItemTypeName(ItemType type);

}  // namespace tw
