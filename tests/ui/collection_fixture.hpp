/*
 * Builds a small working collection popup on top of the menus' fixture. The constructor registers
 * the cell and chest templates first, because the menu refers to them by name, and BareCollection
 * then creates the node tree, fills in the menu's handles and hands the menu to the switcher.
 * Tests prepare the record with Catch and Seen, open the popup through the switcher, and read its
 * state through the short accessors. Restart repeats the building step over whatever the store
 * holds.
 */
#pragma once

#include <string>
#include <vector>

#include "menus_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/in_game_button.hpp"

namespace tw::test {

/// The menus' hub with the collection popup: its cells and chests built from small templates that carry the
/// shipped animators, the notice, the HUD badge, and the collection's two ad places switched on.
class CollectionFixture : public MenusFixture {
 protected:
  /// Past the opening, the reveal's wait and the count-up.
  static constexpr double kSequence =
      popup_animation::kSeconds + CollectionMenu::kRevealWaitSeconds + CollectionMenu::kCountUpSeconds + 0.1;

  CollectionFixture() {
    SwitchOnPlaces({"ingame_claim_money", "main_collection_open", "main_collection_close"});
    RegisterTemplates();
    collection = BareCollection();
  }

  /// A fresh start from what the store holds: the game state, the gear, the switcher with its claim popup and
  /// the collection are made again, as the next run of the game would make them.
  void Restart(const AuthoredData& tables = SmallTables()) {
    // The notice and the badge hang from the canvas, not from the menu's node, so they are passed
    // on their own. The old menu's handles are read here, before `collection` is replaced.
    RestartHub(tables, {&collection->GetNode(), collection->obj_main.Get(),
                        &collection->noti_collection_anim.Get()->GetNode(), collection->obj_noti_button.Get()});
    collection = BareCollection();
  }

  // Records the catches without revealing them, so the next visit still has something to reveal.
  void Catch(const std::vector<std::string>& names) {
    for (const std::string& name : names) DataGameManager::Instance()->AddFishInCollection(name);
  }
  /// Caught and revealed at an earlier visit.
  void Seen(const std::vector<std::string>& names) {
    Catch(names);
    // The call takes no names and reveals every catch still waiting, including those of an earlier
    // Catch. A test that needs both kinds calls Seen first and Catch afterwards.
    DataGameManager::Instance()->UnlockFishInCollection();
  }

  void Open() { ui->EnableCollectionMenu(); }
  // at() throws for an index the menu has built no chest for, and the same holds for Cell below.
  ItemUIChest& Chest(size_t i) { return *collection->list_item_ui_chest.at(i).Get(); }
  ItemFishCollection& Cell(size_t i) { return *collection->list_item_fish_collection.at(i).Get(); }
  bool CloseShown() const { return collection->obj_close.Get()->ActiveFlag(); }
  bool Shown() const { return collection->obj_main.Get()->ActiveFlag(); }
  float Fill() const { return collection->img_fill_bar.Get()->FillAmount(); }
  std::string Count() const { return collection->txt_count_star.Get()->text; }
  float Scroll() const { return collection->content.Get()->anchor_offset.y; }
  NotiCollectionAnim& Notice() { return *collection->noti_collection_anim.Get(); }
  // Returned by value, so a test can keep the flags from before a step and compare them later. The
  // list must be present in the record, as it is dereferenced unchecked.
  std::vector<bool> Flags() const { return *DataGameManager::Instance()->GetDataGame().List_star_collected(); }
  // Counts error lines in the log, so the number covers the whole test and does not drop after a
  // Restart of the menu alone.
  int Faults() const { return log.Count(LogLevel::Error, CollectionMenu::kDataFault); }

  // Restart points this at a new menu, so references taken from the old one must not be used after
  // it.
  CollectionMenu* collection = nullptr;

 private:
  static Animator& UiAnimator(Node& node, const std::string& controller) {
    auto* anim = node.AddComponent<Animator>();
    // On real time the animations go on while the time scale is 0, as it is when a popup pauses
    // the game.
    anim->SetClock(AnimatorClock::RealTime);
    anim->LoadController(controller);
    return *anim;
  }

  void RegisterTemplates() {
    world.Templates().Register("Cell", [](Node& node) {
      World& w = node.GetWorld();
      // The height comes from the menu's own constant, so cells and rows stay in step if it
      // changes.
      node.AddComponent<RectTransform>()->extra_size = {240, CollectionMenu::kRowHeight};
      auto* cell = node.AddComponent<ItemFishCollection>();
      cell->anim = Handle<Animator>(&UiAnimator(node, "collection_cell"));
      // The two faces of a cell are separate children, so one can be shown without the other; only
      // the seen face has a name. The frame and the stars hang from the cell itself and stay when
      // either face is switched off.
      Node* seen = w.CreateNode("Seen", &node);
      Node* hidden = w.CreateNode("Hidden", &node);
      cell->obj_active = seen->GetHandle();
      cell->obj_hide = hidden->GetHandle();
      cell->image_active = Handle<Image>(w.CreateNode("Picture", seen)->AddComponent<Image>());
      cell->image_hide = Handle<Image>(w.CreateNode("Picture", hidden)->AddComponent<Image>());
      cell->txt_name = Handle<Text>(w.CreateNode("Name", seen)->AddComponent<Text>());
      cell->imagr_frame = Handle<Image>(w.CreateNode("Frame", &node)->AddComponent<Image>());
      // The lists count from 0 while the star ratings count from 1: sprite_frames[0] holds
      // ui/frame_star1.svg and sprite_frames[4] holds ui/frame_star5.svg.
      for (int star = 1; star <= 5; ++star) {
        cell->sprite_frames.push_back(Sprite::Load("ui/frame_star" + std::to_string(star) + ".svg"));
        cell->obj_stars.push_back(w.CreateNode("Star", &node)->GetHandle());
      }
    });
    world.Templates().Register("Chest", [](Node& node) {
      World& w = node.GetWorld();
      node.AddComponent<RectTransform>();
      auto* chest = node.AddComponent<ItemUIChest>();
      chest->anim = Handle<Animator>(&UiAnimator(node, "collection_chest"));
      chest->image = Handle<Image>(node.AddComponent<Image>());
      chest->txtCount = Handle<Text>(w.CreateNode("Stars", &node)->AddComponent<Text>());
      chest->obj_check = w.CreateNode("Check", &node)->GetHandle();
      chest->obj_noti = w.CreateNode("Badge", &node)->GetHandle();
    });
  }

  CollectionMenu* BareCollection() {
    auto* menu = world.CreateNode("CollectionMenu", canvas)->AddComponent<CollectionMenu>();
    const PopupParts parts = BareParts("CollectionPopup");
    TakeParts(*menu, parts);
    Node* panel = &parts.rect_main.Get()->GetNode();
    Node* viewport = world.CreateNode("Grid", panel);
    Rect(*viewport, {840, 600});
    Node* content = world.CreateNode("Content", viewport);
    RectTransform* grid = Rect(*content, {840, 600});
    // Both anchors and the pivot share one point, so anchor_offset is a plain distance from it,
    // which is what Scroll() reads.
    grid->anchor_min = grid->anchor_max = grid->pivot = {0.5f, 1};
    menu->content = Handle<RectTransform>(grid);
    menu->item_fish_collection = "Cell";
    menu->item_ui_chest = "Chest";
    menu->obj_close = world.CreateNode("Close", panel)->GetHandle();
    menu->txt_count_star = Handle<Text>(world.CreateNode("Count", panel)->AddComponent<Text>());
    menu->img_fill_bar = Handle<Image>(world.CreateNode("Fill", panel)->AddComponent<Image>());
    Node* bar = world.CreateNode("Bar", panel);
    menu->trs_progress = Handle<RectTransform>(Rect(*bar, {600, 0}));
    RectTransform* end = Rect(*world.CreateNode("End", bar), {0, 0});
    // Repeats the bar's width of 600 to mark its far end, so the two numbers have to change
    // together.
    end->anchor_offset = {600, 0};
    menu->rect_end_bar = Handle<RectTransform>(end);
    menu->spr_chest_nor = {Sprite::Load("ui/chest_locked.svg"), Sprite::Load("ui/chest_closed.svg")};
    menu->spr_chest_fin = {Sprite::Load("ui/chest_final_closed.svg"), Sprite::Load("ui/chest_final_open.svg")};

    Node* notice = world.CreateNode("Notice", canvas);
    Rect(*notice);
    auto* noti = notice->AddComponent<NotiCollectionAnim>();
    noti->anim = Handle<Animator>(&UiAnimator(*notice, "collection_notice"));
    // The notice starts hidden, as does the badge below, so a test that finds one active knows
    // that something switched it on.
    notice->SetActive(false);
    menu->noti_collection_anim = Handle<NotiCollectionAnim>(noti);
    menu->image_fish_collection = Handle<Image>(world.CreateNode("NoticeFish", notice)->AddComponent<Image>());
    Node* badge = world.CreateNode("Badge", canvas);
    badge->SetActive(false);
    menu->obj_noti_button = badge->GetHandle();
    // Open() goes through the switcher, so without this handle it would not reach the menu built
    // here.
    ui->collection_menu = Handle<CollectionMenu>(menu);
    return menu;
  }
};

}  // namespace tw::test
