// Small sound events shared by several recipes: tones with partials, noise bursts, bubbles, clicks.
#pragma once

#include <functional>
#include <initializer_list>

#include "buffer.hpp"
#include "synth.hpp"

namespace sfx {

// Fills `seconds` of sound from a function of time.
Buffer render(double seconds, const std::function<double(double t)>& sample);

struct Partial {
  double ratio;  // frequency relative to the fundamental
  double gain;
  double decay;  // time constant in seconds
};

// A struck tone (bell, coin, chime): partials at fixed ratios, each dying away at its own rate.
Buffer struck_tone(double frequency_hz, std::initializer_list<Partial> partials, double seconds);

// White noise through a band-pass, shaped by a short attack and an exponential decay.
Buffer noise_burst(Rng& rng, double seconds, double center_hz, double q, double attack, double decay);

// A bubble or droplet: a sine whose pitch rises as it rings, as a collapsing air pocket does; `rise` is the
// fraction the pitch climbs per decay time.
Buffer bubble(double frequency_hz, double rise, double decay);

// One tooth of a ratchet: a very short impulse ringing through two resonances (metal pawl, plastic body).
Buffer ratchet_click(Rng& rng, double bright_hz, double body_hz);

}  // namespace sfx
