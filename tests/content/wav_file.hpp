// Reads the generated sound files strictly, so a malformed header fails here rather than on a phone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content_test {

struct WavFile {
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t bits = 0;
  std::vector<std::int16_t> samples;
  std::string error;  // empty when the file is a well-formed PCM WAV file

  double seconds() const { return sample_rate == 0 ? 0.0 : static_cast<double>(samples.size()) / sample_rate; }
};

// Accepts only uncompressed 16-bit PCM; anything else is reported in `error`.
WavFile read_wav(const std::filesystem::path& file);

}  // namespace content_test
