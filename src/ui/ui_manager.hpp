#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "ui/claim_by.hpp"

namespace tw {

class DataGameManager;

/// The hub's panel switcher. A hub-only singleton: the static clears when its component is destroyed, so callers
/// outside the hub test it. It shows the new-fish notice when the game state reports a first catch.
class UIManager : public Component {
 public:
  /// The switcher of the loaded hub, or nullptr.
  static UIManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "UIManager"; }

  /// Shows the new-fish notice for a species caught for the first time.
  void ActiveNotiCollection(const std::string& name);

  /// Opens the claim-money popup for `money` found or earned by `claim_by`.
  void EnableClaimMenu(int money, ClaimBy claim_by);

  /// Shows the notices `game` asks for while this switcher lives. Called when it is created if the game state
  /// exists already (it comes from the loading scene), otherwise by the builder that places both.
  void ListenTo(DataGameManager& game);

 private:
  static inline Handle<UIManager> instance;

  Handle<DataGameManager> game_;
};

}  // namespace tw
