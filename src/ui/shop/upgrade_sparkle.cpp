/*
 * Restarts the burst from its starting scale and alpha: both tweens run side by side for kSeconds,
 * and a delay of the same length lowers the playing flag.
 */
#include "ui/shop/upgrade_sparkle.hpp"

#include "platform/tween/tween.hpp"
#include "platform/ui/ui_tween.hpp"

namespace tw {

void UpgradeSparkle::Play() {
  playing_ = true;
  RectTransform* r = rect.Get();
  CanvasGroup* g = group.Get();
  if (r) {
    Tween::Kill(r);
    r->SetScale({0.4f, 0.4f});
    UiTween::Scale(r, {1.4f, 1.4f}, kSeconds).SetEase(Ease::OutBack).SetRealTime();
  }
  if (g) {
    Tween::Kill(g);
    g->SetAlpha(1);
    UiTween::Alpha(g, 0, kSeconds).SetEase(Ease::InQuad).SetRealTime();
  }
  Tween::Delay(this, kSeconds, [this] { playing_ = false; }).SetRealTime();
}

}  // namespace tw
