// The band: soft voices built from a few sine partials with envelopes. Each returns one note, starting at its
// onset and lasting until its release has died away.
#pragma once

#include "buffer.hpp"
#include "synth.hpp"

namespace sfx {

// `held` is how long the note is held, in seconds.
Buffer flute(double hz, double held, Rng& rng);
Buffer concertina(double hz, double held);
Buffer pluck(double hz, double held);
Buffer bass(double hz, double held);
Buffer bell(double hz);
Buffer pad(double hz, double held);
Buffer kick();
Buffer shaker(Rng& rng);

}  // namespace sfx
