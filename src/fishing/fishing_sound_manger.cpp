/*
 * Ties three handlers to the launcher's firing, idle and retract events from start to destruction.
 * There is no disable step, so an inactive component stays subscribed.
 */
#include "fishing/fishing_sound_manger.hpp"

#include "platform/core/node.hpp"

namespace tw {

void FishingSoundManger::OnStart() {
  hookLauncher = Handle<HookLauncherPort>(FindLauncherFromParent(GetNode()));
  if (HookLauncherPort* launcher = hookLauncher.Get()) {
    launcher->enterFiringStateEvent.Add(this, &FishingSoundManger::PlayReelIn);
    launcher->enterIdleStateEvent.Add(this, &FishingSoundManger::stopSounds);
    launcher->enterRetractStateEvent.Add(this, &FishingSoundManger::PlayRetractSound);
  }
}

void FishingSoundManger::OnDestroy() {
  // The pairs must match those added in OnStart: a listener added there needs its removal here.
  if (HookLauncherPort* launcher = hookLauncher.Get()) {
    launcher->enterFiringStateEvent.Remove(this, &FishingSoundManger::PlayReelIn);
    launcher->enterIdleStateEvent.Remove(this, &FishingSoundManger::stopSounds);
    launcher->enterRetractStateEvent.Remove(this, &FishingSoundManger::PlayRetractSound);
  }
}

}  // namespace tw
