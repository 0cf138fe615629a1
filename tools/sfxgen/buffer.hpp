// Mono sample buffers and the operations the generator applies to whole sounds.
#pragma once

#include <cstddef>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;

using Buffer = std::vector<double>;

std::size_t samples_for(double seconds);
double seconds_at(std::size_t index);

// Adds `src` into `dst` from `offset` on. With wrap, whatever runs past the end continues at the start, so a
// note or event placed near the end of a loop rings on into its beginning.
void mix_into(Buffer& dst, const Buffer& src, std::size_t offset, double gain, bool wrap);

// Runs a stateful filter over a loop as if the loop had already played once, so the filter's state at the
// first sample is the state it has after the last one and the seam stays continuous.
template <class Step>
void process_circular(Buffer& buffer, Step step) {
  for (double x : buffer) step(x);
  for (double& x : buffer) x = step(x);
}

void normalize_peak(Buffer& buffer, double peak_db);
void fade_in(Buffer& buffer, double seconds);
void fade_out(Buffer& buffer, double seconds);
void remove_dc(Buffer& buffer);

}  // namespace sfx
