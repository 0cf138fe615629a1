/*
 * Shows the hints of the current tutorial step and keeps the step number in the hub store. The
 * static advances test the step and go through NextTut, which raises and stores the number, hides
 * every hint and lets CheckTut show those of the new step. OnStart has to run before the number
 * can be relied on, because it loads the stored one.
 */
#include "fishing/tutorial_menu.hpp"

#include "fishing/hub_store.hpp"
#include "fishing/shown.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void TutorialMenu::AdvanceAtActionStep() {
  TutorialMenu* tutorial = Instance();
  // At any other step the call is ignored, so callers need not know the step: at 4 it moves on to
  // 5, and at 5 it does nothing.
  if (tutorial && (tutorial->index_tut == 1 || tutorial->index_tut == 4 || tutorial->index_tut == 7))
    tutorial->NextTut();
}

void TutorialMenu::AdvanceAtStickStep() {
  TutorialMenu* tutorial = Instance();
  if (tutorial && (tutorial->index_tut == 0 || tutorial->index_tut == 2)) tutorial->NextTut();
}

void TutorialMenu::OnCreate() { instance = Handle<TutorialMenu>(this); }

void TutorialMenu::OnStart() {
  DeactiveAll();
  if (!hub_store::HasKey(GetWorld().Services(), kStoreKey)) {
    index_tut = 0;
    hub_store::SetInt(GetWorld().Services(), kStoreKey, 0);
  } else {
    index_tut = hub_store::GetInt(GetWorld().Services(), kStoreKey, 0);
  }
}

void TutorialMenu::OnDestroy() {
  // A newer menu may have taken the slot since, so only the registered one empties it.
  if (instance.Get() == this) instance.Reset();
}

void TutorialMenu::NextTut() {
  ++index_tut;
  hub_store::SetInt(GetWorld().Services(), kStoreKey, index_tut);
  DeactiveAll();
  CheckTut();
}

void TutorialMenu::CheckTut() {
  switch (index_tut) {
    case 0: ActiveTutMovePlayer(); break;
    case 1: ActiveTutAction(); break;
    case 2: ActiveTutMoveHook(); break;
    case 4: ActiveTutCooking(); break;
    case 7: ActiveTutFeeding(); break;
    case 9: ActiveTutUngrade(); break;
    // Steps without a hint, such as 3, 5, 6 and 8, end up here, as does a finished tutorial.
    default: DeactiveAll(); break;
  }
}

void TutorialMenu::DeactiveAll() {
  for (const Handle<Node>* hint : {&obj_tut_move_player, &obj_arrow_firing, &obj_arrow_cooking, &obj_arrow_feeding,
                                   &obj_tut_action, &obj_tut_move_hook, &obj_tut_upgrade})
    SetShown(*hint, false);
}

void TutorialMenu::ActiveTutMovePlayer() { SetShown(obj_tut_move_player, true); }

void TutorialMenu::ActiveTutAction() {
  SetShown(obj_arrow_firing, true);
  SetShown(obj_tut_action, true);
}

void TutorialMenu::ActiveTutMoveHook() { SetShown(obj_tut_move_hook, true); }

void TutorialMenu::ActiveTutCooking() { SetShown(obj_arrow_cooking, true); }

void TutorialMenu::ActiveTutFeeding() { SetShown(obj_arrow_feeding, true); }

void TutorialMenu::ActiveTutUngrade() { SetShown(obj_tut_upgrade, true); }

}  // namespace tw
