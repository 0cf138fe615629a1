/*
 * Loads a fish's sprite from its catalogue path and scales it evenly to fit the image's parent.
 */
#include "ui/collection/fish_sprite.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "state/fish_item.hpp"

namespace tw {

SpriteRef FishSprite(const FishItem& fish) {
  constexpr std::string_view kArtFolder = "art/";
  std::string_view path = fish.sprite;
  if (path.starts_with(kArtFolder)) path.remove_prefix(kArtFolder.size());
  return Sprite::Load(std::string(path));
}

void ShowFishPicture(Image& image, const FishItem& fish) {
  image.sprite = FishSprite(fish);
  // Has to precede reading the size, since the scale is worked out from it.
  image.SetNativeSize();
  auto* rect = image.GetNode().GetComponent<RectTransform>();
  const Node* parent = image.GetNode().Parent();
  const RectTransform* box = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!rect || !box) return;
  const Vec2 size = rect->Size();
  const Vec2 room = box->Size();
  if (!(size.x > 0) || !(size.y > 0)) return;
  // The smaller ratio keeps the whole picture inside: 400 x 100 in a 200 x 200 box gets 0.5 and
  // shows as 200 x 50.
  const float fit = std::min(room.x / size.x, room.y / size.y);
  rect->SetScale({fit, fit});
}

}  // namespace tw
