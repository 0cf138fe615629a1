/*
 * Plays the shared open and close of a popup as two tweens side by side, one on the panel's scale
 * and one on the group's alpha. Each call first kills what still runs on those two objects, so the
 * latest call wins. A part whose handle is empty is skipped; if it is the one that carries the
 * callback, the callback runs at once.
 */
#include "ui/popup_animation.hpp"

#include "platform/tween/tween.hpp"
#include "platform/ui/ui_tween.hpp"

namespace tw::popup_animation {

namespace {

// A popup reopened inside its close (or closed inside its open) would otherwise be hidden or left half-grown by
// the older tweens' ends.
void KillRunning(RectTransform* rect, CanvasGroup* group) {
  if (rect) Tween::Kill(rect);
  if (group) Tween::Kill(group);
}

}  // namespace

void Open(const PopupParts& parts, std::function<void()> opened, PopupEases eases) {
  if (Node* root = parts.obj_main.Get(); root && !root->ActiveFlag()) root->SetActive(true);
  RectTransform* rect = parts.rect_main.Get();
  CanvasGroup* group = parts.cv_main.Get();
  KillRunning(rect, group);
  if (group) {
    group->SetAlpha(0);
    UiTween::Alpha(group, 1, kSeconds).SetEase(eases.open_fade).SetRealTime();
  }
  if (rect) {
    // The start value is set outright, so an open that interrupts a close begins again from 1.5.
    rect->SetScale({kClosedScale, kClosedScale});
    TweenHandle grow = UiTween::Scale(rect, {1, 1}, kSeconds).SetEase(eases.open_scale).SetRealTime();
    if (opened) grow.OnComplete(std::move(opened));
  } else if (opened) {
    opened();
  }
}

void Close(const PopupParts& parts, std::function<void()> closed, PopupEases eases) {
  RectTransform* rect = parts.rect_main.Get();
  CanvasGroup* group = parts.cv_main.Get();
  KillRunning(rect, group);
  if (rect) UiTween::Scale(rect, {kClosedScale, kClosedScale}, kSeconds).SetEase(eases.close_scale).SetRealTime();
  // The root is looked up again through its handle when the fade ends, as it may be gone by then.
  auto finish = [root = parts.obj_main, closed = std::move(closed)] {
    if (Node* node = root.Get()) node->SetActive(false);
    if (closed) closed();
  };
  if (group)
    UiTween::Alpha(group, 0, kSeconds).SetEase(eases.close_fade).SetRealTime().OnComplete(std::move(finish));
  else
    finish();
}

}  // namespace tw::popup_animation
