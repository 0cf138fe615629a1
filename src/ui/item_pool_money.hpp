#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// One coin of the coin burst: it pops out around the start point, then flies into the counter and runs its
/// landing callback. Its tweens run on real time.
class ItemPoolMoney : public Component {
 public:
  static constexpr float kBurstSeconds = 0.5f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kStagger = 0.1f;

  std::string_view TypeName() const override { return "ItemPoolMoney"; }

  void Move(RectTransform* from, RectTransform* to, int index, std::function<void()> landed);

  Handle<RectTransform> rect;
  std::function<void()> action;

 private:
  void FlyTo(const Handle<RectTransform>& to, int index, std::function<void()> landed);
};

}  // namespace tw
