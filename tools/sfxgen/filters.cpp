/*
 * Turns cutoffs into coefficients and runs the recursive filters and the reverb on them. Each
 * result depends on earlier input, so samples must arrive in order and each signal needs its own
 * instance. Setting a new cutoff replaces coefficients but keeps the state, so sweeps continue
 * without a restart.
 */
#include "filters.hpp"

#include <algorithm>
#include <cmath>

#include "buffer.hpp"
#include "synth.hpp"

namespace sfx {

void Svf::set(double cutoff_hz, double q) {
  // Staying below half the sample rate keeps the tangent finite and positive.
  const double fc = std::clamp(cutoff_hz, 5.0, 0.45 * kSampleRate);
  const double g = std::tan(kPi * fc / kSampleRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Trapezoidal integration: each stored state becomes twice the new output minus the old state.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

void OnePoleLowpass::set(double cutoff_hz) {
  a_ = 1.0 - std::exp(-kTwoPi * std::clamp(cutoff_hz, 0.1, 0.45 * kSampleRate) / kSampleRate);
}

double OnePoleLowpass::process(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

// Feedback must stay below 1 for echoes to die away; room 0.55 gives 0.854, room 1 gives 0.98.
Reverb::Reverb(double room, double damping) : feedback_(0.7 + 0.28 * room), damping_(damping) {
  // Mutually prime lengths so the combs' echoes do not pile up into a metallic ring.
  for (std::size_t length : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u}) {
    combs_.push_back({std::vector<double>(length, 0.0), 0, 0.0});
  }
  for (std::size_t length : {556u, 441u, 341u}) allpasses_.push_back({std::vector<double>(length, 0.0), 0});
}

double Reverb::process(double x) {
  double out = 0.0;
  for (Comb& c : combs_) {
    const double delayed = c.line[c.pos];
    c.store = delayed * (1.0 - damping_) + c.store * damping_;
    c.line[c.pos] = x + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    // Only delayed sound is summed, so the output is purely wet and starts 1277 samples (about 29
    // ms) after the input.
    out += delayed;
  }
  out /= static_cast<double>(combs_.size());
  for (Allpass& a : allpasses_) {
    const double delayed = a.line[a.pos];
    a.line[a.pos] = out + delayed * 0.5;
    a.pos = (a.pos + 1) % a.line.size();
    out = delayed - out;
  }
  return out;
}

}  // namespace sfx
