/*
 * Passes a press on a star to its manager, which then lights or darkens the stars of the row.
 */
#include "ui/rating/ui_item_star.hpp"

#include "ui/rating/ui_rating_manager.hpp"

namespace tw {

void UIItemStar::ClickMe() {
  if (UIRatingManager* manager = ui_rating_manager.Get()) manager->ActiveStar(index);
}

void UIItemStar::Active() {
  if (Node* icon = obj_star_icon.Get()) icon->SetActive(true);
}

void UIItemStar::Deactive() {
  if (Node* icon = obj_star_icon.Get()) icon->SetActive(false);
}

}  // namespace tw
