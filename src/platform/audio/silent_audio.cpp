/*
 * Imitates playback by bookkeeping: Play notes the start time and length, and IsPlaying compares
 * them with the clock, so nothing has to run when a sound ends.
 */
#include "platform/audio/audio_backend.hpp"

namespace tw {

VoiceId SilentAudio::Play(const AudioClip& clip, float volume, bool loop, bool music) {
  if (music)  // one track at a time, as on the mixer
    std::erase_if(voices_, [](const auto& v) { return v.second.music; });
  VoiceId id = ++next_;
  // A missing clip gets length 0 and no looping, so it has ended as soon as it starts.
  voices_[id] = Voice{clock_(), clip.missing ? 0 : clip.length, loop && !clip.missing, music, volume};
  return id;
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  // A clip of 2 seconds started at 10 plays while the clock is below 12.
  return it->second.loop || clock_() - it->second.start < it->second.length;
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float SilentAudio::Volume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.volume;
}

}  // namespace tw
