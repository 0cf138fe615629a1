#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"

namespace tw {

class ItemChest;

/// One money chest of the sea: available or taken, stored under "Chest" + index so a taken chest stays taken
/// across launches, and back after `time_respawn` minutes of play in the hub.
class ChestManager : public Component {
 public:
  /// Opens the claim-money popup for a chest's money; the hub's builder wires it to the menus.
  using ClaimMenu = std::function<void(int money)>;

  void OnStart() override;
  std::string_view TypeName() const override { return "ChestManager"; }

  std::string Key() const { return "Chest" + std::to_string(index); }
  void CallToClaimChest(int _money);
  void CallWaitToActive();

  Handle<ItemChest> item_chest;
  int index = 0;
  float time_respawn = 0;
  int is_open_or_close = 1;
  ClaimMenu claimMenu;

 private:
  void SetChestShown(bool shown);
};

}  // namespace tw
