#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/collection/item_fish_collection.hpp"
#include "ui/collection/item_ui_chest.hpp"
#include "ui/collection/noti_collection_anim.hpp"
#include "ui/popup_animation.hpp"

namespace tw {

class DataGameManager;

/// The fish collection popup: every species of the catalogue in a grid, the ones caught since the last visit
/// revealed as it opens, their stars counted up along a star bar whose milestone chests pay through the claim
/// popup. Around the popup it keeps the new-fish badge on the HUD's collection button and shows the new-fish
/// notice, so it sits on an object of its own that stays active while the popup is hidden.
///
/// One opening, on real time (the game is paused under it): the 0.25 s open animation, the reveal, a 2 s wait,
/// the 0.5 s count-up; then the chests reached turn claimable and the close button shows.
class CollectionMenu : public Component {
 public:
  static constexpr int kRowCells = 3;
  static constexpr float kRowHeight = 283;
  static constexpr float kRevealWaitSeconds = 2;
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr const char* kDataFault = "CollectionMenu: invalid milestone or catalogue data";

  std::string_view TypeName() const override { return "CollectionMenu"; }
  /// The badge follows the collection while the popup is closed too.
  void OnFrame() override;

  void Active();
  void Deactive();
  void CloseButton();
  /// Shows the new-fish notice for `name` once no other notice is showing.
  void CallOpenNoti(const std::string& name);
  /// Catches every species of the catalogue, for trying the screen out.
  void TestAddCollectionFish();

  /// Where the grid scrolls to show the revealed cell at `index`: the row before its own, so a reveal in the
  /// first row or at the start of the second keeps the top.
  static float RowOffset(int index) { return static_cast<float>((index - 1) / kRowCells) * kRowHeight; }

  PopupParts Parts() const { return {obj_main, rect_main, cv_main}; }

  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
  /// Template names of a grid cell and of a chest.
  std::string item_fish_collection;
  /// The grid's content inside its scroll view: anchored and pivoted at the viewport's top, as wide as a row.
  Handle<RectTransform> content;
  std::vector<Handle<ItemFishCollection>> list_item_fish_collection;
  Handle<Node> obj_close;
  Handle<NotiCollectionAnim> noti_collection_anim;
  Handle<Image> image_fish_collection;
  Handle<Node> obj_noti_button;
  Handle<Text> txt_count_star;
  std::string item_ui_chest;
  std::vector<Handle<ItemUIChest>> list_item_ui_chest;
  /// The star bar: the chests are placed from its left end, (stars / last milestone's stars x bar length, 5).
  Handle<RectTransform> trs_progress;
  Handle<Image> img_fill_bar;
  Handle<RectTransform> rect_start_bar;
  /// Its anchored x is the bar's length.
  Handle<RectTransform> rect_end_bar;
  /// Entry 0 for a milestone still ahead, entry 1 for one reached; the last milestone has a set of its own.
  std::array<SpriteRef, 2> spr_chest_nor;
  std::array<SpriteRef, 2> spr_chest_fin;
  int count_star_current = 0;
  int count_star_collect = 0;

 private:
  void CreatChestCollection(DataGameManager& game);
  void CreatListCollectionFish(DataGameManager& game);
  void CollectionFish();
  void CheckUnlockChest();
  Routine WaitToOpenNoti(std::string name);

  void PlaceCell(Node& cell, int index) const;
  void SizeGrid(int cells) const;
  /// The stars of the last milestone, the bar's full length; 0 without milestones.
  int BarStars() const;
  void ShowFill(float stars) const;
  void ShowCount(int stars) const;
  void ShowClose(bool shown) const;

  TweenHandle reveal_wait_;
  TweenHandle count_up_;
  /// Set when this opening met data that the screen had to work around; logged once per opening.
  bool data_fault_ = false;
};

}  // namespace tw
