#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Node;

/// The first play-through's ten steps (0 to 9; 10 or more, or a negative step, is done) and their hints. The step
/// is stored under "Tutorial" after every advance, so a restart goes on where the player was. Each advancing place
/// tests for its own step. A hub-only singleton, cleared when destroyed.
class TutorialMenu : public Component {
 public:
  static constexpr std::string_view kStoreKey = "Tutorial";
  static TutorialMenu* Instance() { return instance.Get(); }

  /// The advance of the action button and of a served belt item: steps 1, 4 and 7.
  static void AdvanceAtActionStep();
  /// The advance of a joystick drag: steps 0 and 2.
  static void AdvanceAtStickStep();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "TutorialMenu"; }

  int Index_tut() const { return index_tut; }

  void NextTut();
  void CheckTut();
  void DeactiveAll();
  void ActiveTutMovePlayer();
  void ActiveTutAction();
  void ActiveTutMoveHook();
  void ActiveTutCooking();
  void ActiveTutFeeding();
  void ActiveTutUngrade();

  Handle<Node> obj_tut_move_player;
  Handle<Node> obj_arrow_firing;
  Handle<Node> obj_arrow_cooking;
  Handle<Node> obj_arrow_feeding;
  Handle<Node> obj_tut_action;
  Handle<Node> obj_tut_move_hook;
  Handle<Node> obj_tut_upgrade;
  int index_tut = 0;

 private:
  static inline Handle<TutorialMenu> instance;
};

}  // namespace tw
