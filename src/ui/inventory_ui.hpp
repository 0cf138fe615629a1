#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/text.hpp"

namespace tw {

class PlayerInventory;
class PlayerStats;

/// A developer text that shows the money and the fish counts; scenes may carry it, no code calls it.
class InventoryUI : public Component {
 public:
  std::string_view TypeName() const override { return "InventoryUI"; }

  void OnStart() override;
  void OnFrame() override;

  /// The text for these numbers; the last line only while a dish is ready.
  static std::string Describe(float money, size_t unscaled, size_t scaled, int capacity, float next_value);

  Handle<PlayerInventory> playerInventory;
  Handle<PlayerStats> playerStats;
  Handle<Text> inventoryText;
  bool displayAllItems = true;
};

}  // namespace tw
