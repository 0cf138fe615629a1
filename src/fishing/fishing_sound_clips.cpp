/*
 * Subscribes to two launcher events once, at start, and passes each on to the audio manager if one
 * exists at that moment. Disabling and destroying share the same removal, which may therefore run
 * twice for one component.
 */
#include "fishing/fishing_sound_clips.hpp"

#include "fishing/audio_manager.hpp"
#include "platform/core/node.hpp"

namespace tw {

void FishingSoundClips::OnStart() {
  hookLauncher = Handle<HookLauncherPort>(FindLauncherFromParent(GetNode()));
  if (HookLauncherPort* launcher = hookLauncher.Get()) {
    launcher->enterFiringStateEvent.Add(this, &FishingSoundClips::OnFiring);
    launcher->enterIdleStateEvent.Add(this, &FishingSoundClips::OnIdle);
  }
}

void FishingSoundClips::OnDisable() { RemoveListeners(); }

void FishingSoundClips::OnDestroy() { RemoveListeners(); }

void FishingSoundClips::RemoveListeners() {
  // The launcher is looked up through the handle again, because it may have gone since OnStart.
  if (HookLauncherPort* launcher = hookLauncher.Get()) {
    launcher->enterFiringStateEvent.Remove(this, &FishingSoundClips::OnFiring);
    launcher->enterIdleStateEvent.Remove(this, &FishingSoundClips::OnIdle);
  }
}

void FishingSoundClips::OnFiring() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySplash();
}

void FishingSoundClips::OnIdle() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayePulloutSplash();
}

}  // namespace tw
