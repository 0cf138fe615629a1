/*
 * Builds the fish collection: a popup with a star bar, chests and a scrolling grid, a floating
 * notice for a new fish, and a badge on the HUD's collection button. Cells and chests are
 * registered as templates, and `CollectionMenu` receives their names together with the containers
 * and marks it needs to lay them out. The menu component sits beside the popup's root, not on it,
 * and is published through `switcher` once its parts are wired. The HUD must already be in
 * `switcher`, or the badge is left out.
 */
#include "content/menus_screens.hpp"

#include <string>

#include "content/menus_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/in_game_button.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"

namespace tw::content {

namespace {

using namespace menus;

// These names are the link between registration and use: `RegisterTemplates` stores the builders
// under them and `PlaceGrid` hands the same names to the menu.
constexpr char kCellTemplate[] = "CollectionFishCell";
constexpr char kChestTemplate[] = "CollectionChest";
// The number of frame pictures, which are numbered from 1 in their file names; each count up to
// this one needs its own file.
constexpr int kFrames = 5;
constexpr int kStars = 5;
// The cell art is 240 x 300; drawn at 0.9 it fits the grid's rows of 283.
constexpr float kCellLook = 0.9f;
// The picture area of the cell art, with a margin.
constexpr Vec2 kCellFish{190, 130};
// The chest art is 160 x 150 (the last one 200 x 180); along the bar it stands at 0.6.
constexpr float kChestLook = 0.6f;
constexpr float kBarY = 280;
// Shared by the fill and the track, so that a position along the track lies over the same point of
// the fill.
constexpr float kBarLength = 664;
constexpr Vec2 kGridSize{860, 710};
// With a height of 710 the grid spans from 190 down to -520 on the panel: clear of the star icon,
// which ends at 232, and 30 above the panel's lower edge at -550.
constexpr float kGridY = -165;

// Sets the animator to the real-time clock, so the panels' animations are timed apart from game
// time.
Animator& UiAnimator(Node& node, const std::string& controller) {
  auto* anim = node.AddComponent<Animator>();
  anim->SetClock(AnimatorClock::RealTime);
  anim->LoadController(controller);
  return *anim;
}

// The fish is fitted into the holder's rectangle when it is shown.
Image& FishPicture(World& world, Node& parent, Vec2 offset, Vec2 room) {
  // The holder keeps the room that is available, so the picture inside it can take another size
  // for each fish without that room being lost. The 10 x 10 is only a starting size.
  Node& holder = Element(world, parent, "Picture", offset, room);
  Image& picture = *Element(world, holder, "Fish", {0, 0}, {10, 10}).AddComponent<Image>();
  picture.raycast_target = false;
  return picture;
}

// In the art's cell: the picture area is centred 30 above the middle, the name band 81 below, the stars 127 below.
void BuildCell(Node& node) {
  // Runs as the template's builder on a bare node, so it adds the RectTransform itself. The height
  // comes from `CollectionMenu::kRowHeight`, which keeps the cell in step with the menu's rows.
  World& world = node.GetWorld();
  node.AddComponent<RectTransform>()->extra_size = {240, CollectionMenu::kRowHeight};
  auto* cell = node.AddComponent<ItemFishCollection>();
  cell->anim = Handle<Animator>(&UiAnimator(node, "collection_cell"));

  Node& look = Element(world, node, "Look", {0, 0}, {240, 300});
  // The scale sits on the inner node, so the cell's own rectangle keeps the full row size: the art
  // shrinks to 216 x 270 within it, and texts and stars below shrink along with the art.
  look.GetComponent<RectTransform>()->SetScale({kCellLook, kCellLook});
  Picture(look, "ui/cell_collection.svg");
  Image& frame = Picture(Stretched(world, look, "Frame"), "ui/frame_star1.svg");
  frame.raycast_target = false;
  cell->imagr_frame = Handle<Image>(&frame);
  // The files count from 1 and the vector from 0, so `frame_star1` is at index 0 and `frame_star5`
  // at index 4.
  for (int star = 1; star <= kFrames; ++star)
    cell->sprite_frames.push_back(Sprite::Load("ui/frame_star" + std::to_string(star) + ".svg"));

  // The cell has two faces in the same place, one for a seen fish and one for an unknown one. Each
  // has its own root, so a whole face can be switched with one handle.
  Node& seen = Stretched(world, look, "Seen");
  cell->image_active = Handle<Image>(&FishPicture(world, seen, {0, 30}, kCellFish));
  cell->txt_name = Handle<Text>(&Label(Element(world, seen, "Name", {0, -81}, {220, 40}), "", 28, ui_kit::kInk));
  cell->obj_active = seen.GetHandle();

  Node& hidden = Stretched(world, look, "Hidden");
  Picture(hidden, "ui/cell_locked.svg").raycast_target = false;
  Image& shadow = FishPicture(world, hidden, {0, 30}, kCellFish);
  // Multiplied into the art, a near-black leaves only the outline of the species.
  shadow.color = {0.06f, 0.08f, 0.12f, 0.85f};
  cell->image_hide = Handle<Image>(&shadow);
  Label(Element(world, hidden, "Unknown", {0, -81}, {220, 40}), "???", 28, ui_kit::kFoam);
  cell->obj_hide = hidden.GetHandle();

  // The integer division makes the middle star's offset zero: for five stars x runs -80, -40, 0,
  // 40, 80, and 36-wide stars leave gaps of 4. An even count would sit off centre.
  for (int i = 0; i < kStars; ++i) {
    const Vec2 at{static_cast<float>(i - kStars / 2) * 40, -127};
    Picture(Element(world, look, "StarSlot", at, {36, 36}), "ui/star_off.svg").raycast_target = false;
    // The lit star covers the dim slot at the same spot, and only the lit one is handed to the
    // cell: hiding it uncovers the slot.
    Node& star = Element(world, look, "Star", at, {36, 36});
    Picture(star, "ui/star_on.svg").raycast_target = false;
    cell->obj_stars.push_back(star.GetHandle());
  }
}

// The chest stands on its pivot at the bottom centre; its star count sits under the bar.
void BuildChest(Node& node) {
  World& world = node.GetWorld();
  auto* rect = node.AddComponent<RectTransform>();
  rect->extra_size = {100, 100};
  // Anchored to the middle of the parent's left edge, so the chest's x offset is a distance from
  // the parent's left end.
  rect->anchor_min = rect->anchor_max = {0, 0.5f};
  rect->pivot = {0.5f, 0};
  auto* chest = node.AddComponent<ItemUIChest>();
  chest->anim = Handle<Animator>(&UiAnimator(node, "collection_chest"));

  Node& look = Anchored(world, node, "Look", Pin({0.5f, 0}, {0, 0}, {160, 150}));
  // Only the picture is scaled, from 160 x 150 to 96 x 90; the star count, the check and the badge
  // are its siblings and keep their size.
  look.GetComponent<RectTransform>()->SetScale({kChestLook, kChestLook});
  Image& picture = Picture(look, "ui/chest_locked.svg");
  chest->image = Handle<Image>(&picture);
  chest->txtCount = Handle<Text>(&Label(Element(world, node, "Stars", {0, -105}, {100, 40}), "0", 30, ui_kit::kInk));
  Node& check = Element(world, node, "Claimed", {0, 0}, {48, 48});
  // The check and the badge let taps through, so they do not cover the chest's picture, which
  // stays a tap target for the button on the root.
  Picture(check, "ui/icon_check.svg").raycast_target = false;
  chest->obj_check = check.GetHandle();
  Node& badge = Anchored(world, node, "Badge", Pin({1, 1}, {4, 4}, {36, 36}));
  Picture(badge, "ui/badge.svg").raycast_target = false;
  chest->obj_noti = badge.GetHandle();
  node.AddComponent<Button>()->on_click.Add(chest, &ItemUIChest::ClickMe);
}

// Each name is tested by itself, so a world that already holds one of the two still gets the
// other.
void RegisterTemplates(World& world) {
  if (!world.Templates().Has(kCellTemplate)) world.Templates().Register(kCellTemplate, BuildCell);
  if (!world.Templates().Has(kChestTemplate)) world.Templates().Register(kChestTemplate, BuildChest);
}

void PlaceStarBar(World& world, Node& panel, CollectionMenu& menu) {
  Node& star = Element(world, panel, "StarCount", {-370, kBarY}, {96, 96});
  Picture(star, "ui/star_on.svg").raycast_target = false;
  menu.txt_count_star = Handle<Text>(&Label(Element(world, star, "Count", {0, -2}, {80, 44}), "0", 30, ui_kit::kInk));

  Node& frame = Element(world, panel, "StarBar", {30, kBarY}, {680, 50});
  Picture(frame, "ui/starbar_frame.svg").raycast_target = false;
  Node& fill = Element(world, frame, "Fill", {0, 0}, {kBarLength, 36});
  Image& fill_image = Picture(fill, "ui/starbar_fill.svg");
  fill_image.raycast_target = false;
  // The bar is filled by showing part of the picture from one side, so its rectangle keeps the
  // full length at any progress.
  fill_image.fill_method = Image::FillMethod::Horizontal;
  menu.img_fill_bar = Handle<Image>(&fill_image);

  // The track is centred on the frame just as the fill is and has the same length, so its ends
  // match the fill's. The start mark lies at 0 and the end mark at 664 from its left edge; half of
  // the way is 332.
  Node& track = Element(world, frame, "Track", {0, 0}, {kBarLength, 0});
  menu.trs_progress = Handle<RectTransform>(track.GetComponent<RectTransform>());
  menu.rect_start_bar = Handle<RectTransform>(
      Anchored(world, track, "Start", Pin({0, 0.5f}, {0, 0}, {0, 0})).GetComponent<RectTransform>());
  menu.rect_end_bar = Handle<RectTransform>(
      Anchored(world, track, "End", Pin({0, 0.5f}, {kBarLength, 0}, {0, 0})).GetComponent<RectTransform>());
  menu.spr_chest_nor = {Sprite::Load("ui/chest_locked.svg"), Sprite::Load("ui/chest_closed.svg")};
  menu.spr_chest_fin = {Sprite::Load("ui/chest_final_closed.svg"), Sprite::Load("ui/chest_final_open.svg")};
}

// The viewport clips what is scrolled out of it, and its faint backing gives the empty space
// between cells a surface for touches. Changing the order of size and mask has no bearing on the
// grid's place on the panel.
void PlaceGrid(World& world, Node& panel, CollectionMenu& menu) {
  Node& viewport = Element(world, panel, "Grid", {0, kGridY}, kGridSize);
  viewport.AddComponent<Image>()->color = ui_kit::WithAlpha(ui_kit::kSeaDeep, 0.08f);
  viewport.AddComponent<RectMask>();
  auto* scroll = viewport.AddComponent<ScrollView>();
  // Hung from the viewport's top centre, so the list begins at its first row. It is 20 narrower
  // than the viewport and starts at the same height.
  Node& content = Anchored(world, viewport, "Content", Pin({0.5f, 1}, {0, 0}, {kGridSize.x - 20, kGridSize.y}));
  scroll->content = Handle<RectTransform>(content.GetComponent<RectTransform>());
  // The menu and the scroll view share one container: the cells put into it are what the scroll
  // view moves.
  menu.content = scroll->content;
  menu.item_fish_collection = kCellTemplate;
  menu.item_ui_chest = kChestTemplate;
}

// The notice floats over the harbour under the HUD's counters; it takes no taps, so play goes on beneath it.
void PlaceNotice(World& world, CollectionMenu& menu) {
  Canvas& canvas = CreateCanvas(world, "CollectionNoticeCanvas", kHudOrder);
  Node& notice = Anchored(world, canvas.GetNode(), "NotiCollection", Pin({0.5f, 1}, {0, -600}, {640, 190}));
  Image& back = *notice.AddComponent<Image>();
  back.color = ui_kit::WithAlpha(ui_kit::kInk, 0.85f);
  back.raycast_target = false;
  menu.image_fish_collection = Handle<Image>(&FishPicture(world, notice, {-190, 0}, {200, 140}));
  Label(Element(world, notice, "Title", {110, 30}, {380, 60}), "New fish!", 48, ui_kit::kGold);
  Label(Element(world, notice, "Hint", {110, -38}, {380, 50}), "Open the collection", 30, ui_kit::kFoam);
  // The component and its animator share the notice's own node, which starts inactive; the menu's
  // handle is the way to bring it up.
  auto* anim = notice.AddComponent<NotiCollectionAnim>();
  anim->anim = Handle<Animator>(&UiAnimator(notice, "collection_notice"));
  notice.SetActive(false);
  menu.noti_collection_anim = Handle<NotiCollectionAnim>(anim);
}

// Looks up the HUD's collection button through `switcher`. If the HUD or its button handle is
// empty, it returns without a badge and leaves `obj_noti_button` unset, while the rest of the
// collection still works as built. As a child of the button, the badge moves and hides with it.
void PlaceBadge(World& world, UIManager& switcher, CollectionMenu& menu) {
  InGameButton* hud = switcher.in_game_button.Get();
  Button* button = hud ? hud->collectionButton.Get() : nullptr;
  if (!button) return;
  Node& badge = Anchored(world, button->GetNode(), "NewFishBadge", Pin({1, 1}, {-6, -6}, {48, 48}));
  Picture(badge, "ui/badge.svg").raycast_target = false;
  badge.SetActive(false);
  menu.obj_noti_button = badge.GetHandle();
}

}  // namespace

void PlaceCollection(World& world, UIManager& switcher) {
  // The templates come first, so their names are known to the world before the menu that refers to
  // them exists.
  RegisterTemplates(world);
  Canvas& canvas = CreateCanvas(world, "CollectionCanvas", kPopupOrder);
  // The component keeps the badge and the notice going while the popup is hidden, so it has an object of its own.
  auto* menu = world.CreateNode("CollectionMenu", &canvas.GetNode())->AddComponent<CollectionMenu>();

  const PopupParts parts = PopupFrame(world, canvas.GetNode(), "CollectionPopup", "Collection");
  Node& panel = parts.rect_main.Get()->GetNode();
  PlaceStarBar(world, panel, *menu);
  PlaceGrid(world, panel, *menu);
  Button& close = CloseButton(world, panel);
  close.on_click.Add(menu, &CollectionMenu::CloseButton);
  menu->obj_close = close.GetNode().GetHandle();
  // Hands the popup's root, panel and fading group to the menu. The next line hides the popup's
  // root alone; the menu's own node beside it stays active.
  TakeParts(*menu, parts);
  parts.obj_main.Get()->SetActive(false);

  PlaceNotice(world, *menu);
  PlaceBadge(world, switcher, *menu);
  switcher.collection_menu = Handle<CollectionMenu>(menu);
}

}  // namespace tw::content
