/*
 * Finds a sound under the audio folder, measures its length and keeps the clip in a process-wide
 * cache keyed by name. Load tries the cache first; on a miss it joins the root and the name and
 * reads the length from the file, so the length is known before a backend plays the clip. Load and
 * SetAudioRoot take the same mutex, because changing the root also empties the cache that Load
 * fills.
 */
#include "platform/audio/audio_clip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>

#include "platform/core/log.hpp"

#ifndef TW_AUDIO_DIR
#define TW_AUDIO_DIR TW_ASSETS_DIR "/audio"
#endif

namespace tw {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, ClipRef>& Cache() {
  static std::map<std::string, ClipRef> cache;
  return cache;
}
std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

// Ignores case, so "A.WAV" counts as a WAV. The size test must come first, or a short name would
// put the pointer before the start of the string.
bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = SDL_strlen(suffix);
  return s.size() >= n && SDL_strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

/// The length from the file itself: WAV headers need no device; other formats are decoded when a mixer is open.
bool MeasureLength(AudioClip& clip) {
  std::string path = clip.file.string();
  if (EndsWith(path, ".wav")) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) return false;
    // A frame is one sample for every channel: 16-bit stereo has 4 bytes a frame, so 176400 bytes
    // at 44100 Hz last 1 second.
    int frame_bytes = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    clip.length =
        frame_bytes > 0 && wav.freq > 0 ? static_cast<float>(static_cast<double>(bytes) / frame_bytes / wav.freq) : 0;
    SDL_FreeWAV(buffer);
    return true;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec gives 0 while no mixer is open. Opening the file then only tells a present sound
  // from a missing one.
  if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    Log::Warning("cannot measure " + path + " without an audio device: its length reads 0");
    return true;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return false;
  int frame_bytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  // Mix_LoadWAV converts the samples to the mixer's format, so the size is divided by the mixer's
  // figures, not the file's.
  clip.length = static_cast<float>(static_cast<double>(chunk->alen) / frame_bytes / freq);
  Mix_FreeChunk(chunk);
  return true;
}

}  // namespace

std::filesystem::path AudioClip::AudioRoot() {
  if (!RootOverride().empty()) return RootOverride();
  return TW_AUDIO_DIR;
}

void AudioClip::SetAudioRoot(std::filesystem::path root) {
  std::lock_guard lock(Mutex());
  RootOverride() = std::move(root);
  // Cached clips were resolved against the old root. Clips already handed out live on through
  // their shared pointers.
  Cache().clear();
}

ClipRef AudioClip::Load(const std::string& name) {
  std::lock_guard lock(Mutex());
  if (auto it = Cache().find(name); it != Cache().end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->file = AudioRoot() / name;
  if (!MeasureLength(*clip)) {
    Log::Error("sound not found: " + clip->file.string() + " (" + SDL_GetError() + ")");
    clip->missing = true;
  }
  // Missing clips are cached too, which keeps the error to one per name until the root changes.
  Cache().emplace(name, clip);
  return clip;
}

}  // namespace tw
