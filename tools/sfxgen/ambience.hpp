// The two background loops: above the water (waves, distant gulls) and under it (muffled rumble, bubbles).
#pragma once

#include "buffer.hpp"

namespace sfx {

// Both are about 20 s and loop seamlessly: events near the end ring on into the start, beds are filtered around
// the loop, and every slow swell completes a whole number of cycles.
Buffer make_ambience_above();
Buffer make_ambience_under();

}  // namespace sfx
