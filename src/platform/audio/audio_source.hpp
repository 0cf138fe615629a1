#pragma once

#include "platform/audio/audio_backend.hpp"
#include "platform/core/component.hpp"

namespace tw {

/// Plays one clip at a time: an effect, or the music channel's track when `music` is set. Stopped when its
/// component is disabled or destroyed.
class AudioSource : public Component {
 public:
  ClipRef clip;
  bool loop = false;
  bool music = false;
  bool play_on_start = false;

  AudioSource() = default;
  explicit AudioSource(ClipRef c) : clip(std::move(c)) {}
  std::string_view TypeName() const override { return "AudioSource"; }
  void OnStart() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  /// Starts the clip from its beginning (stopping this source's previous sound).
  void Play();
  void Stop();
  bool IsPlaying() const;
  float Volume() const { return volume_; }
  /// Applies at once to the sound that is playing too (fades). Clamped to 0..1.
  void SetVolume(float volume);

 private:
  VoiceId voice_ = 0;
  float volume_ = 1;
};

}  // namespace tw
