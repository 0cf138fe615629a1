/*
 * Runs the title in one of two ways, chosen by the inGame flag in PlayerStats. When it is false,
 * the title waits for PlayBtn, which leads through the ad and SlideAway to StartPlaying. When it
 * is true, OnStart switches the zones on and the first OnFrame finishes the hand-over.
 */
#include "ui/main_menu.hpp"

#include "fishing/audio_manager.hpp"
#include "fishing/camera_manager.hpp"
#include "fishing/game_manager.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/ui_tween.hpp"
#include "state/player_stats.hpp"
#include "ui/menu_flow.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

namespace {

bool InGame() {
  // Missing stats count as not in game, so the title stays up.
  PlayerStats* stats = PlayerStats::Instance();
  return stats && stats->inGame;
}

void SetInGame() {
  if (PlayerStats* stats = PlayerStats::Instance()) stats->inGame = true;
}

void ShowHud() {
  if (UIManager* ui = UIManager::Instance()) ui->EnableMenu();
}

void ZonesOn(bool on) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (on)
    manager->ActiveTrigger();
  else
    manager->DeactiveTrigger();
}

}  // namespace

void MainMenu::OnCreate() { GetWorld().SetTargetFrameRate(kFrameRate); }

void MainMenu::OnStart() {
  if (Node* boat = GetWorld().FindByTag("PlayerBoat"))
    hookLauncher = Handle<HookLauncherPort>(boat->GetComponentInChildren<HookLauncherPort>());
  if (InGame()) {
    ZonesOn(true);
    return;
  }
  // The title view: the camera goes to the starting point, and the zones stay off until
  // StartPlaying turns them on.
  if (CameraManager* camera = CameraManager::Instance())
    camera->ChangeCameraTarget(startingPoint.Get(), CameraBlendStyle::Linear, 1);
  ZonesOn(false);
}

// Only a return to the hub gets here: the title's own hand-over hides it in the same step.
void MainMenu::OnFrame() {
  if (!InGame()) return;
  // Coming back to the hub completes tutorial step 6; at another step the tutorial is left as it
  // is.
  if (TutorialMenu* tutorial = TutorialMenu::Instance(); tutorial && tutorial->Index_tut() == 6) tutorial->NextTut();
  SetLauncherIdle();
  SetInGame();
  ShowHud();
  GetNode().SetActive(false);
}

void MainMenu::PlayBtn() {
  // The flag is never cleared, so each instance accepts a single press.
  if (pressed_) return;
  pressed_ = true;
  menu_flow::AfterForcedAd(AddButton::main_play_button, [self = Handle<MainMenu>(this)] {
    if (MainMenu* menu = self.Get()) menu->SlideAway();
  });
}

void MainMenu::SlideAway() {
  if (RectTransform* logo = rect_logo.Get()) UiTween::AnchorPosY(logo, kLogoY, kSlideSeconds).SetEase(Ease::InBack);
  RectTransform* play = rect_play_button.Get();
  // The hand-over hangs on the play button's tween, so without that button it has to run at once;
  // the logo's tween carries no callback.
  if (!play) {
    StartPlaying();
    return;
  }
  UiTween::AnchorPosY(play, kPlayY, kSlideSeconds).SetEase(Ease::InBack).OnComplete([self = Handle<MainMenu>(this)] {
    if (MainMenu* menu = self.Get()) menu->StartPlaying();
  });
}

void MainMenu::StartPlaying() {
  // The launcher is set idle and inGame raised before the zones come on, so the zones never start
  // under the title's state.
  SetLauncherIdle();
  SetInGame();
  ShowHud();
  GetNode().SetActive(false);
  if (TutorialMenu* tutorial = TutorialMenu::Instance()) tutorial->CheckTut();
  ZonesOn(true);
}

void MainMenu::SetLauncherIdle() {
  if (HookLauncherPort* launcher = hookLauncher.Get()) launcher->setLauncherState(HookLauncherState::Idle);
}

}  // namespace tw
