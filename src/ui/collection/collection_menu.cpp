/*
 * Runs the collection popup as one sequence per opening: Active fills the bar, chests and grid,
 * the end of the open animation reveals newly caught fish, and a timed count-up then makes the
 * reached chests claimable. count_star_current holds the star total at opening and
 * count_star_collect grows from it during the reveal; comparing them decides whether the count-up
 * runs and which chests open. Chests and cells are built once and reused by later openings. The
 * badge and the new-fish notice work independently of this sequence.
 */
#include "ui/collection/collection_menu.hpp"

#include <algorithm>

#include "ads/ads_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "state/data_game_manager.hpp"
#include "ui/collection/collection_record.hpp"
#include "ui/collection/fish_sprite.hpp"
#include "ui/menu_flow.hpp"
#include "ui/ui_manager.hpp"

namespace tw {
namespace {

// The chests stand on the bar, just above its centre line.
constexpr float kChestY = 5;

}  // namespace

void CollectionMenu::OnFrame() {
  Node* badge = obj_noti_button.Get();
  if (!badge) return;
  const DataGameManager* game = DataGameManager::Instance();
  const bool shown = game && game->CheckNotiCollectFish();
  // This runs every frame, so the node is touched only when its state has to change.
  if (badge->ActiveFlag() != shown) badge->SetActive(shown);
}

void CollectionMenu::Active() {
  // A sequence still running from an earlier opening must not finish over this one.
  reveal_wait_.Kill();
  count_up_.Kill();
  data_fault_ = false;
  // CollectionFish walks the cells and adds to count_star_collect, both set up further down, so it
  // has to wait for the animation's end.
  popup_animation::Open(Parts(), [self = Handle<CollectionMenu>(this)] {
    if (CollectionMenu* menu = self.Get()) menu->CollectionFish();
  });
  DataGameManager* game = DataGameManager::Instance();
  // Without the game state there is nothing to show, but the popup that paused the game must still close.
  ShowClose(!game);
  if (!game) return;
  CreatChestCollection(*game);
  CreatListCollectionFish(*game);
  if (data_fault_) Log::Error(kDataFault);
}

void CollectionMenu::Deactive() { popup_animation::Close(Parts()); }

void CollectionMenu::CloseButton() {
  menu_flow::AfterForcedAd(AddButton::main_collection_close, [] {
    if (UIManager* ui = UIManager::Instance()) ui->DisableCollectionMenu();
  });
}

void CollectionMenu::CreatChestCollection(DataGameManager& game) {
  const auto& milestones = game.BaseDataRewardCollections();
  const float length = rect_end_bar.Get() ? rect_end_bar.Get()->anchor_offset.x : 0;
  const int last = BarStars();
  if (last <= 0) data_fault_ = true;

  count_star_current = game.GetTotalStarFishCollection();
  // Both totals start equal; only a reveal during this opening moves them apart.
  count_star_collect = count_star_current;
  ShowCount(count_star_current);
  ShowFill(static_cast<float>(count_star_current));

  // Later openings keep the existing chests, which hold their own can_open state, and only restart
  // the animation of those still claimable.
  if (!list_item_ui_chest.empty()) {
    for (const Handle<ItemUIChest>& chest : list_item_ui_chest)
      if (ItemUIChest* c = chest.Get()) c->ReInit();
    return;
  }
  RectTransform* bar = trs_progress.Get();
  if (!bar) return;
  for (size_t i = 0; i < milestones.size(); ++i) {
    Node* node = GetWorld().Instantiate(item_ui_chest, &bar->GetNode());
    ItemUIChest* chest = node ? node->GetComponent<ItemUIChest>() : nullptr;
    if (!chest) continue;
    const DataRewardCollection& milestone = milestones[i];
    const auto& sprites = i + 1 == milestones.size() ? spr_chest_fin : spr_chest_nor;
    const bool reached = count_star_current >= milestone.Count_star();
    // The chest is given the milestone's own index, which stays right even if an earlier node was
    // skipped and the list is shorter.
    chest->Init(static_cast<int>(i), milestone, sprites[reached ? 1 : 0], reached,
                ClaimedInRecord(game, static_cast<int>(i)));
    if (auto* rect = node->GetComponent<RectTransform>()) {
      // Positions are proportional to stars: on a bar 600 long with the last milestone at 30
      // stars, a 12-star chest stands at 600 / 30 * 12 = 240.
      const float x = last > 0 ? length / static_cast<float>(last) * static_cast<float>(milestone.Count_star()) : 0;
      rect->anchor_offset = {x, kChestY};
    }
    list_item_ui_chest.emplace_back(chest);
  }
}

void CollectionMenu::CreatListCollectionFish(DataGameManager& game) {
  if (game.BaseFishItems().empty()) data_fault_ = true;
  // Cells are created only while the list is empty; the loop after this block refreshes their
  // looks at every opening.
  if (list_item_fish_collection.empty()) {
    for (const auto& fish : game.BaseFishItems()) {
      Node* node = content.Get() ? GetWorld().Instantiate(item_fish_collection, &content.Get()->GetNode()) : nullptr;
      ItemFishCollection* cell = node ? node->GetComponent<ItemFishCollection>() : nullptr;
      if (!cell) continue;
      // The list's size before the append serves as the cell's index, so a fish whose cell could
      // not be made leaves no gap in the grid.
      PlaceCell(*node, static_cast<int>(list_item_fish_collection.size()));
      cell->Init(*fish);
      list_item_fish_collection.emplace_back(cell);
    }
    SizeGrid(static_cast<int>(list_item_fish_collection.size()));
  }
  for (const Handle<ItemFishCollection>& handle : list_item_fish_collection) {
    ItemFishCollection* cell = handle.Get();
    if (!cell) continue;
    if (cell->Clamped()) data_fault_ = true;
    // A missing flag (never caught) and a false one (caught but not revealed) both start out
    // hidden; CollectionFish tells them apart afterwards.
    const bool* seen = SeenInRecord(game, cell->Name_fish());
    if (seen && *seen)
      cell->Active();
    else
      cell->Deactive();
  }
}

// Reveals the waiting cells, adds their stars to count_star_collect and scrolls to the last one
// revealed, or to the top if there was none.
void CollectionMenu::CollectionFish() {
  DataGameManager* game = DataGameManager::Instance();
  if (!game) return;
  float scroll = 0;
  for (size_t i = 0; i < list_item_fish_collection.size(); ++i) {
    ItemFishCollection* cell = list_item_fish_collection[i].Get();
    if (!cell) continue;
    const bool* seen = SeenInRecord(*game, cell->Name_fish());
    // Passes over species never caught and those already revealed, leaving only flags that are
    // present and false.
    if (!seen || *seen) continue;
    cell->Collection();
    if (auto fish = game->GetFishItem(cell->Name_fish())) count_star_collect += fish->star;
    // Each reveal overwrites the previous offset. Index 6 gives (6 - 1) / 3 = 1 row, or 283, and
    // index 7 gives 2 rows, or 566.
    scroll = RowOffset(static_cast<int>(i));
  }
  if (RectTransform* grid = content.Get()) grid->anchor_offset = {0, scroll};
  // Called after the loop, which picks its cells by the flags as they stood at opening.
  game->UnlockFishInCollection();
  reveal_wait_ = Tween::Delay(this, kRevealWaitSeconds, [this] { CheckUnlockChest(); }).SetRealTime();
}

void CollectionMenu::CheckUnlockChest() {
  // With no stars added there is nothing to count, so the close button shows at once instead of
  // after the count-up.
  if (count_star_current == count_star_collect) {
    ShowClose(true);
    return;
  }
  count_up_ = Tween::Float(this, static_cast<float>(count_star_current), static_cast<float>(count_star_collect),
                           kCountUpSeconds,
                           [this](float stars) {
                             ShowFill(stars);
                             // The cast truncates, so the number climbs in whole stars while the
                             // fill moves smoothly.
                             ShowCount(static_cast<int>(stars));
                           })
                  .SetRealTime()
                  .OnComplete([this] {
                    const size_t chests = list_item_ui_chest.size();
                    for (size_t i = 0; i < chests; ++i) {
                      ItemUIChest* chest = list_item_ui_chest[i].Get();
                      // Opens only chests above the old total and up to the new one. Going from 10
                      // to 15 stars, a 10-star chest is skipped because it was reached before, and
                      // a 15-star chest opens.
                      if (!chest || chest->count_star <= count_star_current || chest->count_star > count_star_collect)
                        continue;
                      chest->CallCanOpen((i + 1 == chests ? spr_chest_fin : spr_chest_nor)[1]);
                    }
                    ShowClose(true);
                  });
}

void CollectionMenu::CallOpenNoti(const std::string& name) {
  // While this component's own node is inactive in the tree, the request is dropped and not
  // queued.
  if (GetNode().ActiveInTree()) StartRoutine(WaitToOpenNoti(name));
}

// The name is taken by value because the routine is suspended between frames and can outlast the
// caller's string. The notice handle is read afresh after the wait, as its object may be gone by
// then.
Routine CollectionMenu::WaitToOpenNoti(std::string name) {
  while (noti_collection_anim.Get() && noti_collection_anim.Get()->Is_open()) co_await NextFrame{};
  NotiCollectionAnim* notice = noti_collection_anim.Get();
  if (!notice) co_return;
  DataGameManager* game = DataGameManager::Instance();
  if (Image* picture = image_fish_collection.Get(); picture && game)
    if (auto fish = game->GetFishItem(name)) ShowFishPicture(*picture, *fish);
  notice->OpenAnim();
}

void CollectionMenu::TestAddCollectionFish() {
  DataGameManager* game = DataGameManager::Instance();
  if (!game) return;
  for (const auto& fish : game->BaseFishItems()) game->AddFishInCollection(fish->displayName);
}

// Three cells a row across the content's width, one row every kRowHeight from its top.
void CollectionMenu::PlaceCell(Node& cell, int index) const {
  auto* rect = cell.GetComponent<RectTransform>();
  const RectTransform* grid = content.Get();
  if (!rect || !grid) return;
  const float width = grid->Size().x;
  const int row = index / kRowCells;
  const int column = index % kRowCells;
  // Anchor and pivot at the top centre make x an offset from the content's middle and y a distance
  // down from its top.
  rect->anchor_min = rect->anchor_max = {0.5f, 1};
  rect->pivot = {0.5f, 1};
  // With a width of 900, index 3 is row 1, column 0: x is 0.5 * 900 / 3 - 450 = -300 and y is
  // -283. Index 4 lands in the middle, at x = 0.
  rect->anchor_offset = {(static_cast<float>(column) + 0.5f) * width / kRowCells - width / 2,
                         -static_cast<float>(row) * kRowHeight};
}

// Tall enough that the reveal's scroll to the last row is a place the scroll view can be dragged to as well.
void CollectionMenu::SizeGrid(int cells) const {
  RectTransform* grid = content.Get();
  if (!grid) return;
  // Rounds up so that a partly filled row counts: 7 cells give (7 + 2) / 3 = 3 rows.
  const int rows = (cells + kRowCells - 1) / kRowCells;
  const Node* parent = grid->GetNode().Parent();
  const RectTransform* viewport = parent ? parent->GetComponent<RectTransform>() : nullptr;
  const float view = viewport ? viewport->Size().y : 0;
  // For 7 cells in a view 700 high, the rows need 3 * 283 = 849, but the last cell's scroll offset
  // of 283 plus the view needs 983, so 983 is used.
  const float height = std::max(static_cast<float>(rows) * kRowHeight, RowOffset(cells - 1) + view);
  grid->SetSize({grid->Size().x, height});
}

int CollectionMenu::BarStars() const {
  const DataGameManager* game = DataGameManager::Instance();
  if (!game || game->BaseDataRewardCollections().empty()) return 0;
  // Takes the last entry as the bar's full length, which relies on the milestones being listed in
  // rising order of stars.
  return game->BaseDataRewardCollections().back().Count_star();
}

void CollectionMenu::ShowFill(float stars) const {
  const int full = BarStars();
  // The test on full avoids a division by zero when there are no milestones and leaves the bar
  // empty.
  if (Image* fill = img_fill_bar.Get()) fill->SetFillAmount(full > 0 ? stars / static_cast<float>(full) : 0);
}

void CollectionMenu::ShowCount(int stars) const {
  if (Text* text = txt_count_star.Get()) text->text = std::to_string(stars);
}

void CollectionMenu::ShowClose(bool shown) const {
  if (Node* close = obj_close.Get()) close->SetActive(shown);
}

}  // namespace tw
