#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "state/item.hpp"

namespace tw {

class PlayerStats;

/// The rod on the boat: shown or hidden with the equipped hook, drawn with the equipped rod's picture, as the
/// equipped gear asks through its events. A hub-only singleton: the static clears when its component is destroyed.
class RodLauncher : public Component {
 public:
  /// The launcher of the loaded hub, or nullptr.
  static RodLauncher* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "RodLauncher"; }

  /// Shows the rod (any hook but the dive hook).
  void ActiveRod();
  /// Hides the rod (the dive hook).
  void DeactiveRod();
  /// The rod shows this rod's picture.
  void ChangeRod(const RodItem& rod);

  /// Follows the rod requests of `stats` while this launcher lives. Called when it is created if the equipped
  /// gear exists already, otherwise by the builder that places both.
  void ListenTo(PlayerStats& stats);

  /// The rod's object.
  Handle<Node> obj_rod;
  /// The picture the rod's sprite shows (an assets path).
  std::string sprite_rod;

 private:
  static inline Handle<RodLauncher> instance;

  Handle<PlayerStats> stats_;
};

}  // namespace tw
