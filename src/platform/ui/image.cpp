#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.hpp"

namespace tw {

void Image::SetNativeSize() {
  if (RectTransform* r = Rect(); r && sprite) r->SetSize(sprite->native_size);
}

void Image::DrawUi(RenderContext& context, float alpha, float screen_height) {
  Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  PixelRect r = SurfaceRect(screen_height);
  if (r.w <= 0 || r.h <= 0) return;
  float f = fill_method == FillMethod::None ? 1.0f : fill_amount_;
  if (f <= 0) return;
  if (fill_method == FillMethod::Radial360 && f < 1) {
    DrawRadial(context, r, c);
    return;
  }
  PixelRect part{0, 0, 1, 1};
  PixelRect dst = r;
  if (fill_method == FillMethod::Horizontal) {
    part.w = f;
    dst.w = r.w * f;
    if (fill_origin == 1) {
      part.x = 1 - f;
      dst.x = r.x + r.w * (1 - f);
    }
  } else if (fill_method == FillMethod::Vertical) {
    part.h = f;
    dst.h = r.h * f;
    if (fill_origin == 0) {  // from the bottom: the lower part of the picture (surface y grows downwards)
      part.y = 1 - f;
      dst.y = r.y + r.h * (1 - f);
    }
  }
  if (sprite)
    context.DrawSpritePart(*sprite, dst, part, c, nullptr);
  else
    context.FillRect(dst, c);
}

void Image::DrawRadial(RenderContext& context, PixelRect r, Color c) {
  // A fan from the centre: the start direction by origin, sweeping clockwise or not by fill_amount of a turn.
  constexpr int kSegments = 64;
  static constexpr float kStartAngle[4] = {-90, 0, 90, 180};  // degrees, y up: bottom, right, top, left
  float start = kStartAngle[((fill_origin % 4) + 4) % 4];
  float sweep = 360 * fill_amount_ * (fill_clockwise ? -1.0f : 1.0f);
  int steps = std::max(1, static_cast<int>(std::ceil(kSegments * fill_amount_)));
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  auto edge = [&](float degrees) {
    // Project the direction onto the rectangle's border so the fill covers the whole rectangle at 1.
    float rad = degrees * kDegToRad;
    Vec2 d{std::cos(rad), -std::sin(rad)};
    float tx = std::fabs(d.x) > 1e-6f ? (r.w / 2) / std::fabs(d.x) : 1e9f;
    float ty = std::fabs(d.y) > 1e-6f ? (r.h / 2) / std::fabs(d.y) : 1e9f;
    return centre + d * std::fmin(tx, ty);
  };
  std::vector<ColorVertex> v;
  std::vector<Vec2> uv;
  auto uv_of = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, (p.y - r.y) / r.h}; };
  // The fan's points lie on the border, so each corner inside the sweep is added or the chord would cut it off.
  std::vector<float> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
  float corner = std::atan2(r.h, r.w) * kRadToDeg;
  for (float base : {corner, 180 - corner, 180 + corner, 360 - corner})
    for (float k : {-360.0f, 0.0f, 360.0f}) {
      float a = base + k;
      float along = (a - start) / sweep;
      if (along > 0 && along < 1) angles.push_back(a);
    }
  std::sort(angles.begin(), angles.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
    for (Vec2 p : {centre, a, b}) {
      v.push_back({p, c});
      uv.push_back(uv_of(p));
    }
  }
  if (sprite) {
    context.DrawTexturedTriangles(*sprite, {r.w, r.h}, v, uv);
  } else {
    context.DrawTriangles(v);
  }
}

}  // namespace tw
