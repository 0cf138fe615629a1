// The short game effects. Each recipe has its own fixed seed, so changing one sound leaves the others as they are.
#pragma once

#include "buffer.hpp"

namespace sfx {

Buffer make_click();
Buffer make_collect();
Buffer make_collect_money();
Buffer make_take();
Buffer make_smoke();
Buffer make_break();
Buffer make_squid();
Buffer make_towel();  // loops: played for as long as the player rubs
Buffer make_crunch();
Buffer make_splash();
Buffer make_pullout_splash();
Buffer make_reel_in();  // loops: the reel turns while the hook sinks
Buffer make_retract();

}  // namespace sfx
