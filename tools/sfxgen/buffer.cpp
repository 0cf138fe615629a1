/*
 * Converts between seconds and sample indices, and edits whole buffers in place: mixing, peak
 * scaling, edge ramps and mean removal. Nothing is remembered between calls, so the caller decides
 * the order. Empty buffers pass through unchanged.
 */
#include "buffer.hpp"

#include <algorithm>
#include <cmath>

#include "synth.hpp"

namespace sfx {

std::size_t samples_for(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

double seconds_at(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

void mix_into(Buffer& dst, const Buffer& src, std::size_t offset, double gain, bool wrap) {
  if (dst.empty()) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= dst.size()) {
      if (!wrap) return;
      // A modulo, not one subtraction, because `src` may lap a short loop: length 4, offset 3 and
      // six samples land on 3, 0, 1, 2, 3, 0.
      at %= dst.size();
    }
    dst[at] += gain * src[i];
  }
}

void normalize_peak(Buffer& buffer, double peak_db) {
  double peak = 0.0;
  for (double x : buffer) peak = std::max(peak, std::abs(x));
  // Silence has no peak to scale by; dividing would give infinities or NaNs.
  if (peak <= 0.0) return;
  const double scale = db_to_gain(peak_db) / peak;
  for (double& x : buffer) x *= scale;
}

// Raised-cosine ramps: a linear ramp's corner is audible on very short sounds.
void fade_in(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(buffer.size(), samples_for(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    buffer[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n));
  }
}

void fade_out(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(buffer.size(), samples_for(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    // Counting from i + 1 puts the last sample at exactly zero: n = 4 gives gains of about 0.85,
    // 0.5, 0.15, 0.
    const double t = static_cast<double>(i + 1) / static_cast<double>(n);
    buffer[buffer.size() - n + i] *= 0.5 + 0.5 * std::cos(kPi * t);
  }
}

void remove_dc(Buffer& buffer) {
  if (buffer.empty()) return;
  double mean = 0.0;
  for (double x : buffer) mean += x;
  mean /= static_cast<double>(buffer.size());
  for (double& x : buffer) x -= mean;
}

}  // namespace sfx
