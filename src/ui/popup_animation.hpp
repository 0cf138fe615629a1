#pragma once

#include <functional>

#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/tween/ease.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// The three objects every hub popup animates: its root object, the panel that grows and shrinks and the group
/// that fades. The open and close below are the one animation all popups share; both run on real time, since the
/// game is paused under a popup.
struct PopupParts {
  Handle<Node> obj_main;
  Handle<RectTransform> rect_main;
  Handle<CanvasGroup> cv_main;
};

/// Hands `popup` (one that keeps the three as `obj_main`, `rect_main` and `cv_main`) its parts.
template <class Popup>
void TakeParts(Popup& popup, const PopupParts& parts) {
  popup.obj_main = parts.obj_main;
  popup.rect_main = parts.rect_main;
  popup.cv_main = parts.cv_main;
}

/// The eases of a popup's open and close: the shared animation's, unless a popup has a variant of its own.
struct PopupEases {
  Ease open_fade = Ease::OutBack;
  Ease open_scale = Ease::OutBack;
  Ease close_fade = Ease::Linear;
  Ease close_scale = Ease::Linear;
};

namespace popup_animation {

inline constexpr float kSeconds = 0.25f;
inline constexpr float kClosedScale = 1.5f;

/// Shows the root, then fades 0 to 1 and scales 1.5 to 1 with OutBack; `opened` runs at the end of the scale.
void Open(const PopupParts& parts, std::function<void()> opened = {}, PopupEases eases = {});
/// Fades to 0 and scales to 1.5 linearly, then hides the root and runs `closed`. The fade carries the completion
/// and starts after the scale, so both end values are in place when it runs.
void Close(const PopupParts& parts, std::function<void()> closed = {}, PopupEases eases = {});

}  // namespace popup_animation
}  // namespace tw
