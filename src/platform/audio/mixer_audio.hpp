#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tw {

/// SDL_mixer on the machine's audio device: effects on mixing channels, music streamed on the music channel.
class MixerAudio : public AudioBackend {
 public:
  /// Opens the device; null with `error` set when there is none.
  static std::unique_ptr<MixerAudio> Open(std::string& error);
  ~MixerAudio() override;

  VoiceId Play(const AudioClip& clip, float volume, bool loop, bool music) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;

 private:
  MixerAudio() = default;
  Mix_Chunk* Chunk(const AudioClip& clip);
  Mix_Music* Music(const AudioClip& clip);
  int ChannelOf(VoiceId voice) const;

  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> tracks_;
  std::vector<VoiceId> channel_voice_;  // the voice each channel plays, or 0
  VoiceId music_voice_ = 0;
  VoiceId next_ = 0;
};

}  // namespace tw
