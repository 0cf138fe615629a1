/*
 * Plays clips through SDL_mixer and maps its own voice ids to mixing channels. Samples and tracks
 * are loaded on first play and held until the destructor. Ids come from one rising counter shared
 * by effects and music; when a channel or the music channel is reused, its new id overwrites the
 * old, so a late Stop with the old id cannot cut off the newer sound.
 */
#include "platform/audio/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/log.hpp"

namespace tw {
namespace {

constexpr int kChannels = 24;
// Clamps before scaling to the mixer's range of 0 to 128: 0.5 gives 64, and 1.5 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // Balances the SDL_InitSubSystem above, as no object exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // Built only once the device is open, because the destructor closes it. The constructor is
  // private, so std::make_unique cannot be used.
  std::unique_ptr<MixerAudio> m(new MixerAudio());
  m->channel_voice_.assign(kChannels, 0);
  return m;
}

MixerAudio::~MixerAudio() {
  // Playback must halt before the samples are freed, and both must happen before the device
  // closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
  for (auto& [k, t] : tracks_) Mix_FreeMusic(t);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(clip.file.string().c_str());
  if (!c) Log::Error("cannot load sound " + clip.file.string() + ": " + Mix_GetError());
  // A failed load is stored as null, so it is logged once and not tried again on each play.
  chunks_[clip.name] = c;
  return c;
}

Mix_Music* MixerAudio::Music(const AudioClip& clip) {
  if (auto it = tracks_.find(clip.name); it != tracks_.end()) return it->second;
  Mix_Music* m = Mix_LoadMUS(clip.file.string().c_str());
  if (!m) Log::Error("cannot load music " + clip.file.string() + ": " + Mix_GetError());
  tracks_[clip.name] = m;
  return m;
}

VoiceId MixerAudio::Play(const AudioClip& clip, float volume, bool loop, bool music) {
  if (clip.missing) return 0;
  if (music) {
    Mix_Music* track = Music(clip);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel below counts repeats, so there
    // 0 means once. In both, -1 loops without end.
    if (!track || Mix_PlayMusic(track, loop ? -1 : 1) != 0) return 0;
    Mix_VolumeMusic(MixVolume(volume));
    return music_voice_ = ++next_;
  }
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channel_voice_.size())) return 0;  // every channel busy
  Mix_Volume(channel, MixVolume(volume));
  return channel_voice_[channel] = ++next_;
}

// Callers must turn away voice 0 first: it marks channels without a voice and would match one of
// them. A finished sound still matches its channel until that is reused.
int MixerAudio::ChannelOf(VoiceId voice) const {
  for (std::size_t i = 0; i < channel_voice_.size(); ++i)
    if (channel_voice_[i] == voice) return static_cast<int>(i);
  return -1;
}

void MixerAudio::Stop(VoiceId voice) {
  if (voice == 0) return;
  if (voice == music_voice_) {
    Mix_HaltMusic();
    music_voice_ = 0;
  } else if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channel_voice_[ch] = 0;
  }
}

bool MixerAudio::IsPlaying(VoiceId voice) const {
  if (voice == 0) return false;
  if (voice == music_voice_) return Mix_PlayingMusic() != 0;
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
  if (voice == 0) return;
  if (voice == music_voice_)
    Mix_VolumeMusic(MixVolume(volume));
  else if (int ch = ChannelOf(voice); ch >= 0)
    Mix_Volume(ch, MixVolume(volume));
}

}  // namespace tw
