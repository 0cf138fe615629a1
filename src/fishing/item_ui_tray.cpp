/*
 * Shows a dish's value and portion, and on a tap asks the walker to feed it. The dish leaves the
 * inventory and the belt only inside the callback, which the walker runs once the customer has
 * taken it.
 */
#include "fishing/item_ui_tray.hpp"

#include <cmath>
#include <string>

#include "fishing/player_movement.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/node.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void ItemUITray::Init(const std::shared_ptr<FishItem>& item) {
  fish_item = item;
  const float value = item ? item->value : 0;
  if (Text* text = txt_count.Get()) text->text = std::to_string(static_cast<long long>(std::trunc(value)));
  if (Image* image = image_meat.Get()) {
    // Both limits are exclusive: 150 is still small, 151 medium, 450 medium and 451 large.
    image->sprite = spr_meat[value > kLargeAbove ? 2 : value > kMediumAbove ? 1 : 0];
    if (image->sprite) image->SetNativeSize();
  }
}

void ItemUITray::ClickMe() {
  PlayerMovement* walker = PlayerMovement::Instance();
  if (!walker) return;
  // A handle rather than a raw pointer, so the callback can tell if the tray is gone.
  Handle<ItemUITray> self(this);
  walker->BeginFeeding(fish_item, [self] {
    ItemUITray* item = self.Get();
    if (!item) return;
    if (PlayerInventory* inventory = PlayerInventory::Instance()) inventory->RemoveFishItemScaled(item->fish_item);
    TutorialMenu::AdvanceAtActionStep();
    item->GetNode().SetActive(false);
  });
}

}  // namespace tw
