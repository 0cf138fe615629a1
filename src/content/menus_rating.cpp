/*
 * Builds the rating prompt on its own canvas: a row of stars with submit and close buttons, all
 * tied to one rating manager on the popup's root. Stars and manager refer to each other, since a
 * star holds the manager's handle and its own index while the manager lists the stars in index
 * order. The finished prompt is switched off and handed to the UI manager, then the simulated
 * review screen is placed.
 */
#include <string>

#include "content/menus_parts.hpp"
#include "content/menus_screens.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"
#include "ui/rating/ui_item_star.hpp"
#include "ui/rating/ui_rating_manager.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

constexpr int kStars = 5;
constexpr float kStarSize = 150;
// Ten more than the star's size, which leaves a gap of 10 between neighbours.
constexpr float kStarStep = 160;
constexpr float kStarsY = 60;

UIItemStar& PlaceStar(World& world, Node& content, UIRatingManager& menu, int index) {
  // Centres the row on x 0: with five stars index 2 is the middle, so index 0 lands at -320 and
  // index 4 at 320.
  const float x = (index - (kStars - 1) / 2.0f) * kStarStep;
  Node& star = Element(world, content, "Star" + std::to_string(index), {x, kStarsY}, {kStarSize, kStarSize});
  Picture(star, "ui/rate_star_off.svg");
  Node& icon = ui_kit::Stretched(world, star, "Lit");
  // The lit picture covers the unlit one and lets presses through to the star's button.
  Picture(icon, "ui/rate_star_on.svg").raycast_target = false;
  auto* item = star.AddComponent<UIItemStar>();
  item->ui_rating_manager = Handle<UIRatingManager>(&menu);
  item->index = index;
  item->obj_star_icon = icon.GetHandle();
  star.AddComponent<Button>()->on_click.Add(item, &UIItemStar::ClickMe);
  return *item;
}

UIRatingManager& PlacePrompt(World& world, Node& canvas) {
  const PopupParts parts = PopupFrame(world, canvas, "RatingMenu", "Rate us");
  Node& root = *parts.obj_main.Get();
  Node& panel = parts.rect_main.Get()->GetNode();
  auto* menu = root.AddComponent<UIRatingManager>();
  // Everything the player can press waits for the fade-in, so no choice is made on a half-drawn prompt.
  Node& content = ui_kit::Stretched(world, panel, "Content");
  Label(Element(world, content, "Question", {0, 270}, {800, 80}), "Enjoying Tidewharf?", 58, ui_kit::kInk);
  Label(Element(world, content, "Hint", {0, -110}, {800, 60}), "Tap a star to pick your rating", 38,
        ui_kit::WithAlpha(ui_kit::kInk, 0.75f));
  // Pushing in loop order keeps a star's index equal to its place in list_star.
  for (int i = 0; i < kStars; ++i) menu->list_star.push_back(Handle<UIItemStar>(&PlaceStar(world, content, *menu, i)));
  TextButton(world, content, "SubmitButton", "ui/btn_green.svg", {0, -340}, "Submit")
      .on_click.Add(menu, &UIRatingManager::SubmitBtn);
  CloseButton(world, content).on_click.Add(menu, &UIRatingManager::CloseBtn);
  menu->obj_main = parts.obj_main;
  menu->rect_main = parts.rect_main;
  menu->canvas_group = parts.cv_main;
  menu->obj_popup = content.GetHandle();
  root.SetActive(false);
  return *menu;
}

}  // namespace

void PlaceRatingMenu(World& world, UIManager& switcher) {
  Canvas& canvas = CreateCanvas(world, "RatingCanvas", kPopupOrder);
  switcher.ui_rating_manager = Handle<UIRatingManager>(&PlacePrompt(world, canvas.GetNode()));
  PlaceSimReviewScreen(world);
}

}  // namespace tw::content
