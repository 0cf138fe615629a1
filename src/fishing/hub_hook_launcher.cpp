/*
 * Stores each requested state and raises the event for entering it, Inactive having none. Nothing
 * compares old and new state, so asking for the current one raises its event again.
 */
#include "fishing/hub_hook_launcher.hpp"

#include "fishing/camera_manager.hpp"

namespace tw {

void HubHookLauncher::OnStart() { setLauncherState(HookLauncherState::Idle); }

void HubHookLauncher::setLauncherState(HookLauncherState newState) {
  // Stored before the events, so a listener works with the new state.
  launcher_state_ = newState;
  switch (newState) {
    case HookLauncherState::Idle:
      enterIdleStateEvent.Raise();
      if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeCameraTarget(playerTransform.Get(), CameraBlendStyle::EaseInOut, 1);
      break;
    case HookLauncherState::Firing:
      enterFiringStateEvent.Raise();
      break;
    case HookLauncherState::Retracting:
      enterRetractStateEvent.Raise();
      break;
    case HookLauncherState::Inactive:
      break;
  }
}

}  // namespace tw
