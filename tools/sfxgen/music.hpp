// The main background music: a cheerful sea-shanty jig in G major, 6/8, about 67 s, looping seamlessly.
#pragma once

#include "buffer.hpp"

namespace sfx {

Buffer make_music_main();

}  // namespace sfx
