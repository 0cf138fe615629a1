#pragma once

#include "platform/render/sprite.hpp"

namespace tw {

class FishItem;
class Image;

/// The species' picture. The catalogue names it from the assets folder ("art/fish/..."), sprites are named from
/// the art folder.
SpriteRef FishSprite(const FishItem& fish);

/// Shows the species' picture at its native size, scaled to fill the rectangle of the image's parent: the fish
/// art ranges from a small anchovy to a long swordfish, and each is shown whole and readable.
void ShowFishPicture(Image& image, const FishItem& fish);

}  // namespace tw
