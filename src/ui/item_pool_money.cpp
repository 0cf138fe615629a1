/*
 * Animates one coin in two chained tweens: Move scatters it around the start, and its completion
 * calls FlyTo, which carries it to the target. The landing callback is moved along the chain and
 * runs at the end, just before the coin hides itself.
 */
#include "ui/item_pool_money.hpp"

#include "fishing/audio_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/ui_tween.hpp"

namespace tw {

void ItemPoolMoney::Move(RectTransform* from, RectTransform* to, int index, std::function<void()> landed) {
  RectTransform* coin = rect.Get();
  if (!coin || !from || !to) return;
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  coin->SetParent(from, true);
  coin->anchor_offset = {};
  // Offset and scale are reset because a coin used before still has the values of its last flight.
  coin->SetScale({0, 0});
  UiTween::Scale(coin, {1, 1}, kBurstSeconds).SetEase(Ease::OutBack).SetRealTime();
  const float x = static_cast<float>(Random::Global().Range(-100, 100));
  const float y = static_cast<float>(Random::Global().Range(-100, 100));
  UiTween::AnchorPos(coin, {x, y}, kBurstSeconds)
      .SetEase(Ease::OutBack)
      .SetRealTime()
      .OnComplete([this, to = Handle<RectTransform>(to), index, landed = std::move(landed)]() mutable {
        FlyTo(to, index, std::move(landed));
      });
}

void ItemPoolMoney::FlyTo(const Handle<RectTransform>& to, int index, std::function<void()> landed) {
  RectTransform* coin = rect.Get();
  // The burst took half a second, so the target is resolved again through its handle.
  RectTransform* target = to.Get();
  if (!coin || !target) return;
  coin->SetParent(target, true);
  coin->SetScale({1, 1});
  // The index staggers the landings: coin 0 leaves at once, coin 3 waits 0.3 s and lands 0.8 s
  // after this call.
  UiTween::AnchorPos(coin, {0, 0}, kFlySeconds)
      .SetEase(Ease::InBack)
      .SetDelay(kStagger * static_cast<float>(index))
      .SetRealTime()
      .OnComplete([this, landed = std::move(landed)]() mutable {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayCollectMoney();
        action = std::move(landed);
        if (action) action();
        GetNode().SetActive(false);
      });
}

}  // namespace tw
