// Writes a mono buffer as a 16-bit PCM WAV file at the generator's sample rate.
#pragma once

#include <filesystem>

#include "buffer.hpp"

namespace sfx {

// Samples are clamped to [-1, 1]; throws std::runtime_error naming the file when it cannot be written.
void write_wav(const std::filesystem::path& path, const Buffer& samples);

}  // namespace sfx
