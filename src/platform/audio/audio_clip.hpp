#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tw {

/// A sound file under the audio folder (WAV or OGG) and its length. The pixels-free twin of a sprite: the backend
/// that plays it loads the samples itself, so the silent backend needs no audio device.
struct AudioClip {
  std::string name;  // relative to the audio folder, e.g. "click.wav"
  std::filesystem::path file;
  float length = 0;  // seconds
  bool missing = false;

  /// Loads (or returns the cached) clip; a missing or unreadable file logs one error and gives a clip marked
  /// missing, which plays as silence of length 0.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  /// The folder the build generates the game's sounds into (TW_AUDIO_DIR) unless overridden.
  static std::filesystem::path AudioRoot();
  static void SetAudioRoot(std::filesystem::path root);
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tw
