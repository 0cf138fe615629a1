#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class ChestManager;

/// The chest in the water: the hook touching it on its way down claims its money.
class ItemChest : public Component {
 public:
  /// The tag of the hook's collider.
  static constexpr std::string_view kHookTag = "PlayerHook";

  void OnContactBegin(const Contact2D& contact) override;
  std::string_view TypeName() const override { return "ItemChest"; }

  Handle<ChestManager> chest_manager;
  int money_amount = 0;
};

}  // namespace tw
