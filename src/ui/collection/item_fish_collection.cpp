/*
 * Fills one grid cell from a fish and switches it between a hidden and a seen look. Active and
 * Deactive swap the look at once and trigger the matching animation, while Collection only
 * triggers the reveal and leaves the swap to the clip's event.
 */
#include "ui/collection/item_fish_collection.hpp"

#include <algorithm>

#include "fishing/audio_manager.hpp"
#include "platform/anim/animation_events.hpp"
#include "state/fish_item.hpp"
#include "ui/collection/fish_sprite.hpp"

namespace tw {

void ItemFishCollection::OnCreate() {
  RegisterAnimationEvent(*this, "Reveal", [this] { ShowLook(true); });
}

void ItemFishCollection::Init(const FishItem& fish) {
  // The display name doubles as the key by which the menu finds the saved flag and the catalogue
  // entry.
  name_fish = fish.displayName;
  for (const Handle<Image>& handle : {image_hide, image_active})
    if (Image* image = handle.Get()) ShowFishPicture(*image, fish);
  if (Text* text = txt_name.Get()) text->text = name_fish;

  const int frames = static_cast<int>(sprite_frames.size());
  const int stars = static_cast<int>(obj_stars.size());
  clamped_ = fish.star < 1 || fish.star > frames || fish.star > stars;
  // A 6-star fish in a cell with 5 star objects shows 5, and clamped_ lets the menu report it.
  const int shown = std::clamp(fish.star, 0, stars);
  for (int i = 0; i < stars; ++i)
    if (Node* star = obj_stars[static_cast<size_t>(i)].Get()) star->SetActive(i < shown);
  // Three stars take entry 2, and zero stars are raised to entry 0. Without frames the clamp's
  // upper bound would fall below its lower one, hence the test.
  if (Image* frame = imagr_frame.Get(); frame && frames > 0)
    frame->sprite = sprite_frames[static_cast<size_t>(std::clamp(fish.star - 1, 0, frames - 1))];
}

void ItemFishCollection::Active() {
  ShowLook(true);
  Trigger("Active");
}

void ItemFishCollection::Deactive() {
  ShowLook(false);
  Trigger("Hide");
}

void ItemFishCollection::Collection() {
  Trigger("Collection");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCollect();
}

void ItemFishCollection::ShowLook(bool seen) {
  if (Node* look = obj_active.Get()) look->SetActive(seen);
  if (Node* look = obj_hide.Get()) look->SetActive(!seen);
}

void ItemFishCollection::Trigger(std::string_view trigger) {
  if (Animator* animator = anim.Get()) animator->SetTrigger(trigger);
}

}  // namespace tw
