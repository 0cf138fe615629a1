/*
 * Builds tweens for UI components by handing `Tween::To` a getter, a setter, a target and a
 * duration. The component goes in first as the owner, and both lambdas capture it as a raw
 * pointer, so they rely on the tween ending with that component. Fields such as `anchor_offset`
 * and `color.a` are written directly, while size, scale, group alpha, fill and slider value go
 * through the component's own setter.
 */
#include "platform/ui/ui_tween.hpp"

#include "platform/core/node.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"

namespace tw {

TweenHandle UiTween::AnchorPos(RectTransform* r, Vec2 to, float duration) {
  return Tween::To(r, std::function<Vec2()>([r] { return r->anchor_offset; }),
                   std::function<void(Vec2)>([r](Vec2 v) { r->anchor_offset = v; }), to, duration);
}

TweenHandle UiTween::AnchorPosX(RectTransform* r, float to, float duration) {
  // Only x is read and written here, so this can run beside `AnchorPosY` on the same rect with a
  // different duration. `AnchorPos` writes both axes and would overwrite either of them while it
  // runs.
  return Tween::To(r, std::function<float()>([r] { return r->anchor_offset.x; }),
                   std::function<void(float)>([r](float x) { r->anchor_offset.x = x; }), to, duration);
}

TweenHandle UiTween::AnchorPosY(RectTransform* r, float to, float duration) {
  return Tween::To(r, std::function<float()>([r] { return r->anchor_offset.y; }),
                   std::function<void(float)>([r](float y) { r->anchor_offset.y = y; }), to, duration);
}

TweenHandle UiTween::Size(RectTransform* r, Vec2 to, float duration) {
  return Tween::To(r, std::function<Vec2()>([r] { return r->Size(); }),
                   std::function<void(Vec2)>([r](Vec2 v) { r->SetSize(v); }), to, duration);
}

TweenHandle UiTween::Scale(RectTransform* r, Vec2 to, float duration) {
  return Tween::To(r, std::function<Vec2()>([r] { return r->Scale(); }),
                   std::function<void(Vec2)>([r](Vec2 v) { r->SetScale(v); }), to, duration);
}

TweenHandle UiTween::Alpha(CanvasGroup* g, float to, float duration) {
  return Tween::To(g, std::function<float()>([g] { return g->Alpha(); }),
                   std::function<void(float)>([g](float a) { g->SetAlpha(a); }), to, duration);
}

TweenHandle UiTween::Fade(Graphic* g, float to, float duration) {
  // Only the alpha of this one graphic's colour is touched, so a change to its red, green or blue
  // during the fade is kept.
  return Tween::To(g, std::function<float()>([g] { return g->color.a; }),
                   std::function<void(float)>([g](float a) { g->color.a = a; }), to, duration);
}

TweenHandle UiTween::Fill(Image* img, float to, float duration) {
  return Tween::To(img, std::function<float()>([img] { return img->FillAmount(); }),
                   std::function<void(float)>([img](float f) { img->SetFillAmount(f); }), to, duration);
}

TweenHandle UiTween::Value(Slider* s, float to, float duration) {
  return Tween::To(s, std::function<float()>([s] { return s->Value(); }),
                   std::function<void(float)>([s](float v) { s->SetValue(v); }), to, duration);
}

}  // namespace tw
