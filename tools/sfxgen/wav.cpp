/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one go. The size is checked before anything else, so a sound that is too long throws
 * before the target file is opened and truncated.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace sfx {
namespace {

// WAV is little-endian whatever the host is, so bytes are written one by one.
void put_u16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put_u32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

void write_wav(const std::filesystem::path& path, const Buffer& samples) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  const std::uint64_t data_bytes = static_cast<std::uint64_t>(samples.size()) * kBlockAlign;
  // The RIFF size field is 32 bits wide and must hold the data plus 36 header bytes.
  if (data_bytes > std::numeric_limits<std::uint32_t>::max() - 36) {
    throw std::runtime_error(path.string() + ": sound too long for a WAV file");
  }

  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
  put_u32(out, static_cast<std::uint32_t>(36 + data_bytes));
  out += "WAVEfmt ";
  // Size of the format fields from here up to the "data" tag.
  put_u32(out, 16);
  put_u16(out, 1);  // integer PCM
  put_u16(out, kChannels);
  put_u32(out, kSampleRate);
  put_u32(out, kSampleRate * kBlockAlign);
  put_u16(out, kBlockAlign);
  put_u16(out, kBits);
  out += "data";
  put_u32(out, static_cast<std::uint32_t>(data_bytes));
  for (double x : samples) {
    // Clamping comes first, so the rounded value stays within -32767 to 32767 and fits 16 bits.
    const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error(path.string() + ": cannot open for writing");
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error(path.string() + ": write failed");
}

}  // namespace sfx
