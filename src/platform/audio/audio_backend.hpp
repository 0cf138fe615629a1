#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/audio/audio_clip.hpp"

namespace tw {

/// One playing sound; 0 is none.
using VoiceId = std::uint64_t;

/// Plays clips: effects mix freely; the music channel holds one track at a time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, bool music) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

/// Plays nothing but keeps time: a voice plays for its clip's length (forever when looping) by `clock`, in
/// seconds. Used when there is no audio device and by tests.
class SilentAudio : public AudioBackend {
 public:
  explicit SilentAudio(std::function<double()> clock) : clock_(std::move(clock)) {}
  VoiceId Play(const AudioClip& clip, float volume, bool loop, bool music) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  float Volume(VoiceId voice) const;

 private:
  struct Voice {
    double start;
    float length;
    bool loop;
    bool music;
    float volume;
  };
  std::function<double()> clock_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace tw
