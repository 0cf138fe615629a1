#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween_handle.hpp"

namespace tw {

/// The game's one sound player, placed in the loading scene and kept for the whole run: one source per effect, the
/// music source, the music and sound switches and the haptic pulse. Every part of the game plays its sounds
/// through one operation per effect. The switches are the player's settings, so they are kept across runs.
class AudioManager : public Component {
 public:
  static constexpr std::string_view kMusicKey = "MusicActive";
  static constexpr std::string_view kSoundKey = "SoundActive";
  static constexpr float kMusicFadeSeconds = 0.5f;

  static AudioManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "AudioManager"; }

  bool Is_music_active() const { return is_music_active; }
  bool Is_sound_active() const { return is_sound_active; }

  void PlayMusicBG();
  void MusicAdjust();
  void SoundAdjust();

  void PlayClick();
  void PlayCollect();
  void PlayCollectMoney();
  void PlaySplash();
  void PlayePulloutSplash();
  void PlayCrunch();
  void PlaySquid();
  void PlaySmoke();
  void PlayTake();
  void PlayBreak();
  void PlayTowel(bool is_play);
  void PlayHaptic();

  bool is_music_active = true;
  bool is_sound_active = true;
  Handle<AudioSource> aud_bg;
  float volume_bg = 0.6f;
  Handle<AudioSource> aud_click;
  Handle<AudioSource> aud_collect;
  Handle<AudioSource> aud_collect_money;
  Handle<AudioSource> aud_break;
  Handle<AudioSource> aud_smoke;
  Handle<AudioSource> aud_splash;
  Handle<AudioSource> aud_pullout_splash;
  Handle<AudioSource> aud_take;
  Handle<AudioSource> aud_crunch;
  Handle<AudioSource> aud_squid;
  Handle<AudioSource> aud_towel;
  std::vector<ClipRef> clip_bg;

 private:
  static inline Handle<AudioManager> instance;

  void Restart(const Handle<AudioSource>& source);

  TweenHandle music_fade_;
};

}  // namespace tw
