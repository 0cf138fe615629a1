/*
 * Parses a WAV file, read whole into memory, into a WavFile, or returns one whose error names the
 * check that failed. read_wav walks the RIFF chunks in file order, takes the format from "fmt "
 * and returns once it has copied the first "data" chunk, so what follows that chunk is not
 * examined. u32 and u16 assemble little-endian values without a bounds check, so the caller has to
 * prove the bytes exist first.
 */
#include "content/wav_file.hpp"

#include <algorithm>
#include <fstream>

namespace content_test {
namespace {

std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
  // The top byte becomes unsigned before the shift, because 0x80 or more shifted by 24 does not
  // fit a signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tag(const std::vector<unsigned char>& b, std::size_t at, const char* id) {
  return b.size() >= at + 4 && std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

WavFile failed(std::string why) {
  WavFile w;
  w.error = std::move(why);
  return w;
}

}  // namespace

WavFile read_wav(const std::filesystem::path& file) {
  // Opening at the end makes tellg return the file size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return failed("cannot open");
  std::vector<unsigned char> b(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()))) return failed("cannot read");
  if (b.size() < 12 || !tag(b, 0, "RIFF") || !tag(b, 8, "WAVE")) return failed("not a RIFF/WAVE file");
  if (u32(b, 4) != b.size() - 8) return failed("RIFF size does not match the file size");

  WavFile w;
  bool have_format = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = u32(b, at + 4);
    const std::size_t body = at + 8;
    // Comparing with the bytes left, rather than adding size to body, cannot wrap around.
    if (size > b.size() - body) return failed("chunk runs past the end of the file");
    if (tag(b, at, "fmt ")) {
      if (size < 16) return failed("format chunk too short");
      if (u16(b, body) != 1) return failed("not integer PCM (format tag " + std::to_string(u16(b, body)) + ")");
      w.channels = u16(b, body + 2);
      w.sample_rate = u32(b, body + 4);
      const std::uint32_t byte_rate = u32(b, body + 8);
      const std::uint16_t block_align = u16(b, body + 12);
      w.bits = u16(b, body + 14);
      if (w.bits != 16) return failed("not 16-bit samples");
      // Mono at 44100 Hz needs a block align of 2 and a byte rate of 88200.
      if (w.channels == 0 || block_align != w.channels * 2 || byte_rate != w.sample_rate * block_align) {
        return failed("inconsistent format chunk");
      }
      have_format = true;
    } else if (tag(b, at, "data")) {
      // A format seen earlier also guarantees a non-zero channel count for the remainder below.
      if (!have_format) return failed("data chunk before the format chunk");
      if (size % (2u * w.channels) != 0) return failed("data chunk holds a partial sample frame");
      w.samples.resize(size / 2);
      for (std::size_t i = 0; i < w.samples.size(); ++i) {
        w.samples[i] = static_cast<std::int16_t>(u16(b, body + 2 * i));
      }
      return w;
    }
    at = body + size + (size % 2);  // chunks are padded to an even length
  }
  return failed(have_format ? "no data chunk" : "no format chunk");
}

}  // namespace content_test
