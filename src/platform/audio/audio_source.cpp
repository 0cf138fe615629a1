/*
 * Turns play, stop and volume calls into calls on the world's audio backend, remembering just the
 * id of the voice it last started. Play creates the audio system if the world has none; the other
 * calls merely look it up, so a source being disabled or destroyed does not create one.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void AudioSource::OnStart() {
  if (play_on_start) Play();
}

void AudioSource::Play() {
  // Disabling is what stops a source, so a sound started while it is off would never be stopped.
  if (!IsRunning()) {
    Log::Warning("cannot play " + (clip ? clip->name : std::string("nothing")) + " on the disabled audio source of " +
                 GetNode().Name());
    return;
  }
  AudioBackend& out = AudioSystem::Ensure(GetWorld()).Backend();
  // Without this the old sound would play on with no id left to stop it by. An id of 0 matches no
  // voice.
  out.Stop(voice_);
  voice_ = clip ? out.Play(*clip, volume_, loop, music) : 0;
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  if (AudioSystem* a = GetWorld().GetSystem<AudioSystem>()) a->Backend().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const {
  if (voice_ == 0) return false;
  AudioSystem* a = GetWorld().GetSystem<AudioSystem>();
  return a && a->Backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
  // Kept even when nothing plays, since the next Play starts with it.
  volume_ = Clamp01(volume);
  if (voice_ != 0)
    if (AudioSystem* a = GetWorld().GetSystem<AudioSystem>()) a->Backend().SetVolume(voice_, volume_);
}

}  // namespace tw
