/*
 * Lays a grid of cells over the sprite's local rectangle, lets brushes paint cells after each
 * frame, and draws the sprite according to which cells are painted. Activate sizes the mask and
 * fills in which cells show any ink. From then on OnAfterFrame joins each running brush's last
 * spot to its present one and passes that segment to PaintStroke, which marks cells. Draw only
 * reads the mask. All of them take the rectangle from LocalRect, so a painted cell and its drawn
 * piece stay in the same place.
 */
#include "platform/paint/paintable_sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/paint/paint_brush.hpp"
#include "platform/paint/sprite_coverage.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"

namespace tw {
namespace {

// Stays squared so callers compare against radius * radius without a root. With a = (0, 0), b =
// (4, 0) and p = (6, 1), t is 24 / 16, clamped to 1, so the distance is taken to b: 4 + 1 = 5.
float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  // A brush that stands still gives a segment of no length; t = 0 then measures to the point
  // itself instead of dividing by zero.
  float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - p).SqrLength();
}

}  // namespace

// The pivot is a fraction of the size, and the node's origin sits on it: a 4 x 2 sprite with pivot
// (0.5, 0.5) starts at (-2, -1). Without a sprite the size is zero, which gives Activate a mask of
// no cells.
void PaintableSprite::LocalRect(Vec2& min, Vec2& size) const {
  size = sprite ? sprite->WorldSize() : Vec2{};
  Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
  min = {-pivot.x * size.x, -pivot.y * size.y};
}

void PaintableSprite::Activate() {
  Vec2 min, size;
  LocalRect(min, size);
  int columns = 0, rows = 0;
  if (size.x > 0 && size.y > 0) {
    int longest = std::max(resolution, 1);
    // The longer side gets the full resolution and the other its share, so cells are nearly
    // square: 64 over a 4 x 1 sprite gives 64 columns and 16 rows. The floor of 1 keeps a very
    // thin sprite from losing its mask.
    columns = size.x >= size.y
                  ? longest
                  : std::max(1, static_cast<int>(std::lround(static_cast<float>(longest) * size.x / size.y)));
    rows = size.y >= size.x ? longest
                            : std::max(1, static_cast<int>(std::lround(static_cast<float>(longest) * size.y / size.x)));
  }
  mask_.Reset(columns, rows, sprite ? SpriteCoverage(*sprite, columns, rows) : std::vector<float>{});
  // Forgetting the old spots keeps a new mask from receiving a stroke that began under the
  // previous one.
  strokes_.clear();
  active_ = true;
}

void PaintableSprite::PaintStroke(Vec2 from, Vec2 to, float radius) {
  // Written as a negation so that a NaN radius is turned away too.
  if (!active_ || mask_.Empty() || !(radius > 0)) return;
  const Node& node = GetNode();
  Vec2 scale = node.WorldScale();
  // The reach below divides by both scales.
  if (scale.x == 0 || scale.y == 0) return;
  Vec2 min, size;
  LocalRect(min, size);
  Vec2 cell{size.x / static_cast<float>(mask_.Columns()), size.y / static_cast<float>(mask_.Rows())};
  // The cells worth testing: the stroke's box in the sprite's own space, widened by the radius there.
  Vec2 a = node.InverseTransformPoint(from), b = node.InverseTransformPoint(to);
  Vec2 reach{radius / std::fabs(scale.x), radius / std::fabs(scale.y)};
  float reach_any = std::max(reach.x, reach.y);  // a turned node can spread the circle along either axis
  // Floor, not a plain cast: a point just left of the sprite, at -0.5 cells, must give column -1
  // and not 0.
  auto column = [&](float x) { return static_cast<int>(std::floor((x - min.x) / cell.x)); };
  auto row = [&](float y) { return static_cast<int>(std::floor((y - min.y) / cell.y)); };
  mask_.Paint(column(std::min(a.x, b.x) - reach_any), column(std::max(a.x, b.x) + reach_any),
              row(std::min(a.y, b.y) - reach_any), row(std::max(a.y, b.y) + reach_any), [&](Vec2 grid) {
                // The distance is tested in world space, so the brush stays round there even when
                // the node is scaled unevenly.
                Vec2 world = node.TransformPoint({min.x + grid.x * cell.x, min.y + grid.y * cell.y});
                return SqrDistanceToSegment(world, from, to) <= radius * radius;
              });
}

void PaintableSprite::OnAfterFrame() {
  if (!active_) {
    strokes_.clear();
    return;
  }
  // Built anew each frame, so a brush that stopped running is forgotten and starts a separate
  // stroke when it resumes.
  std::vector<Stroke> now;
  for (PaintBrush* brush : GetWorld().FindComponents<PaintBrush>()) {
    if (!brush->IsRunning()) continue;
    Vec2 at = brush->GetNode().Position();
    // A brush that did not paint last frame has no earlier spot and leaves a single round dab.
    Vec2 from = at;
    for (const Stroke& s : strokes_)
      if (s.brush.Get() == brush) from = s.last;
    PaintStroke(from, at, brush->radius);
    now.push_back({Handle<PaintBrush>(brush), at});
  }
  strokes_ = std::move(now);
}

void PaintableSprite::Draw(RenderContext& context, const Camera2D& camera) {
  if (mask_.Empty()) {
    SpriteRenderer::Draw(context, camera);
    return;
  }
  if (!sprite || color.a <= 0) return;
  Vec2 min, size;
  LocalRect(min, size);
  const Node& node = GetNode();
  Vec2 p0 = camera.WorldToSurface(node.TransformPoint(min));
  Vec2 p1 = camera.WorldToSurface(node.TransformPoint(min + size));
  // Surface y runs down and a scale may be negative, so either corner can come out smaller.
  PixelRect rect{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
  const int columns = mask_.Columns(), rows = mask_.Rows();
  const float columns_f = static_cast<float>(columns), rows_f = static_cast<float>(rows);
  float cell_w = rect.w / columns_f, cell_h = rect.h / rows_f;
  // Row by row from the top, in runs of cells that look alike, so a clean sprite is a handful of draws.
  for (int r = rows - 1; r >= 0; --r) {
    // Mask row 0 is the bottom one: of 4 rows, row 3 lands at the top of the rectangle and row 0
    // three cells below it.
    float y = rect.y + static_cast<float>(rows - 1 - r) * cell_h;
    for (int c = 0; c < columns;) {
      bool painted = mask_.Painted(c, r);
      int end = c + 1;
      while (end < columns && mask_.Painted(end, r) == painted) ++end;
      PixelRect dst{rect.x + static_cast<float>(c) * cell_w, y, static_cast<float>(end - c) * cell_w, cell_h};
      PixelRect part{static_cast<float>(c) / columns_f, static_cast<float>(rows - 1 - r) / rows_f,
                     static_cast<float>(end - c) / columns_f, 1.0f / rows_f};
      // A painted run with a clear paint colour gets neither draw, which leaves the hole. With a
      // translucent colour the sprite must go down first so that it shows through the paint.
      if (!painted || paint_color.a > 0) context.DrawSpritePart(*sprite, dst, part, color, DrawMaterial());
      if (painted && paint_color.a > 0) context.FillRect(dst, paint_color);
      c = end;
    }
  }
}

}  // namespace tw
