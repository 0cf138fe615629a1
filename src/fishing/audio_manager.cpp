/*
 * Plays the game's music and effects through audio sources held by handle, behind two stored
 * switches. OnCreate publishes the instance, and OnStart loads the switches before starting a
 * music clip. The music switch works by fading volume, while the sound switch is tested each time
 * an effect is asked for.
 */
#include "fishing/audio_manager.hpp"

#include "fishing/haptic_pulse.hpp"
#include "fishing/hub_store.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"

namespace tw {

void AudioManager::OnCreate() {
  instance = Handle<AudioManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void AudioManager::OnStart() {
  is_music_active = hub_store::GetInt(GetWorld().Services(), kMusicKey, 1) != 0;
  is_sound_active = hub_store::GetInt(GetWorld().Services(), kSoundKey, 1) != 0;
  // Music starts even when switched off, only at volume 0, so that switching it on later needs
  // just a fade.
  if (AudioSource* music = aud_bg.Get()) music->SetVolume(is_music_active ? volume_bg : 0);
  PlayMusicBG();
}

void AudioManager::OnDestroy() {
  // Only the published instance clears the handle, so a replaced one cannot unpublish its
  // successor.
  if (instance.Get() == this) instance.Reset();
}

void AudioManager::PlayMusicBG() {
  AudioSource* music = aud_bg.Get();
  if (!music || clip_bg.empty()) return;
  music->clip = clip_bg[static_cast<size_t>(Random::Global().Range(0, static_cast<int>(clip_bg.size())))];
  music->Play();
}

// Flips the switch and stores it at once, before the fade ends. With `volume_bg` at 0.6, switching
// off fades 0.6 to 0. Pressed again midway, the volume jumps to 0 and climbs from there.
void AudioManager::MusicAdjust() {
  const float from = is_music_active ? volume_bg : 0;
  const float to = is_music_active ? 0 : volume_bg;
  is_music_active = !is_music_active;
  hub_store::SetInt(GetWorld().Services(), kMusicKey, is_music_active ? 1 : 0);
  // Two fades must never write the volume at once: the new one starts from its own start value.
  music_fade_.Kill();
  // The fade captures a handle, not a pointer, so a source destroyed midway is skipped.
  Handle<AudioSource> music = aud_bg;
  if (AudioSource* source = music.Get()) source->SetVolume(from);
  music_fade_ = Tween::Float(this, from, to, kMusicFadeSeconds, [music](float volume) {
                  if (AudioSource* source = music.Get()) source->SetVolume(volume);
                }).SetRealTime();
}

void AudioManager::SoundAdjust() {
  is_sound_active = !is_sound_active;
  hub_store::SetInt(GetWorld().Services(), kSoundKey, is_sound_active ? 1 : 0);
}

// Cuts off a sound still playing, so quick repeats are each heard from the start.
void AudioManager::Restart(const Handle<AudioSource>& source) {
  AudioSource* s = source.Get();
  if (!is_sound_active || !s) return;
  if (s->IsPlaying()) s->Stop();
  s->Play();
}

void AudioManager::PlayClick() { Restart(aud_click); }
void AudioManager::PlayCollect() { Restart(aud_collect); }
void AudioManager::PlayCollectMoney() { Restart(aud_collect_money); }
void AudioManager::PlaySplash() { Restart(aud_splash); }
void AudioManager::PlayePulloutSplash() { Restart(aud_pullout_splash); }
void AudioManager::PlayCrunch() { Restart(aud_crunch); }
void AudioManager::PlaySquid() { Restart(aud_squid); }

void AudioManager::PlaySmoke() {
  // Restart tests the switch too, but the haptic pulse must also be held back when sound is off.
  if (!is_sound_active) return;
  Restart(aud_smoke);
  PlayHaptic();
}

void AudioManager::PlayTake() {
  if (!is_sound_active) return;
  Restart(aud_take);
  PlayHaptic();
}

// Unlike Restart, a break still playing is left to finish, and the pulse comes only with a real
// start.
void AudioManager::PlayBreak() {
  AudioSource* source = aud_break.Get();
  if (!is_sound_active || !source || source->IsPlaying()) return;
  source->Play();
  PlayHaptic();
}

// Can be called repeatedly with the same value: it starts the sound only when silent. With sound
// switched off, the next call stops it.
void AudioManager::PlayTowel(bool is_play) {
  AudioSource* source = aud_towel.Get();
  if (!source) return;
  if (is_sound_active && is_play) {
    if (!source->IsPlaying()) source->Play();
  } else if (source->IsPlaying()) {
    source->Stop();
  }
}

void AudioManager::PlayHaptic() {
  if (auto haptics = GetWorld().Services().Get<HapticPulse>()) haptics->Pulse();
}

}  // namespace tw
