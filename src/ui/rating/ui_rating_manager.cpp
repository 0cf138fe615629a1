#include "ui/rating/ui_rating_manager.hpp"

#include "fishing/audio_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_tween.hpp"
#include "services/rate_ctrl.hpp"
#include "ui/menu_flow.hpp"
#include "ui/rating/ui_item_star.hpp"
#include "ui/ui_manager.hpp"

namespace tw {
namespace {

// The prompt is gone with the hub while the controller, which runs the review, stays: the close finds the hub's
// switcher, if any, when it comes.
void CloseThroughSwitcher() {
  if (UIManager* ui = UIManager::Instance()) ui->DeactiveRating();
}

// A prompt reopened inside its close (or closed inside its open) would otherwise be hidden or left half-grown by
// the older tweens' ends.
void KillRunning(RectTransform* rect, CanvasGroup* group) {
  if (rect) Tween::Kill(rect);
  if (group) Tween::Kill(group);
}

}  // namespace

void UIRatingManager::Active() {
  if (Node* root = obj_main.Get()) root->SetActive(true);
  if (Node* popup = obj_popup.Get()) popup->SetActive(false);
  RectTransform* rect = rect_main.Get();
  CanvasGroup* group = canvas_group.Get();
  KillRunning(rect, group);
  if (rect) {
    rect->SetScale({kClosedScale, kClosedScale});
    UiTween::Scale(rect, {1, 1}, kSeconds).SetEase(Ease::OutBack).SetRealTime();
  }
  auto show_content = [popup = obj_popup] {
    if (Node* content = popup.Get()) content->SetActive(true);
  };
  if (group) {
    group->SetAlpha(0);
    UiTween::Alpha(group, 1, kSeconds).SetEase(Ease::Linear).SetRealTime().OnComplete(std::move(show_content));
  } else {
    show_content();
  }
  ActiveStar(static_cast<int>(list_star.size()) - 1);
}

void UIRatingManager::Deactive() {
  RectTransform* rect = rect_main.Get();
  CanvasGroup* group = canvas_group.Get();
  KillRunning(rect, group);
  if (rect) UiTween::Scale(rect, {kClosedScale, kClosedScale}, kSeconds).SetRealTime();
  auto hide = [root = obj_main] {
    if (Node* node = root.Get()) node->SetActive(false);
  };
  if (group)
    UiTween::Alpha(group, 0, kSeconds).SetEase(Ease::Linear).SetRealTime().OnComplete(std::move(hide));
  else
    hide();
}

void UIRatingManager::ActiveStar(int star) {
  index = star;
  for (int i = 0; i < static_cast<int>(list_star.size()); ++i) {
    UIItemStar* item = list_star[i].Get();
    if (!item) continue;
    if (i <= star)
      item->Active();
    else
      item->Deactive();
  }
}

// The flag is stored before the review can answer: a player who leaves the game inside the review has still
// rated, and is not asked again.
void UIRatingManager::SubmitBtn() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  RateCtrl::MarkRated(GetWorld().Services());
  if (index > kHighestLowChoice) {
    if (RateCtrl* rate = RateCtrl::Instance()) {
      rate->RateAndReview(CloseThroughSwitcher);
      return;
    }
  }
  CloseThroughSwitcher();
}

void UIRatingManager::CloseBtn() { menu_flow::AfterForcedAd(AddButton::main_close_rating, CloseThroughSwitcher); }

}  // namespace tw
