/*
 * Draws sprites, text, triangles and rectangles through one SDL renderer, in surface pixels, with
 * textures taken from caches by size. A sprite's material is evaluated first and decides whether a
 * base picture, an overlay, both or neither is drawn. With pixels_ off nothing is drawn, but
 * sprite and text calls still go to their caches. Clips form a stack in which each entry is
 * already cut to the one below, and the renderer's blend mode is alpha blending between calls.
 */
#include "platform/render/render_context.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

/// A drawn size in pixels as a raster side: float sizes past the int range (or NaN) must not reach a cast.
int RasterSide(float pixels) {
  // Written as a negation so that NaN, which fails every comparison, also gives 1. A size of 40.2
  // gives 41.
  if (!(pixels > 1)) return 1;
  return static_cast<int>(std::ceil(std::fmin(pixels, static_cast<float>(TextureCache::kMaxRaster))));
}

// The colour and alpha stay set on the cached texture, so each draw sets them again, even for
// white; otherwise the previous draw's tint would show.
void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer), turned_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // A failed query counts as not software, which leaves turned sprites to SDL's own rotation.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vec2 RenderContext::Size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void RenderContext::Clear(Color color) {
  if (!pixels_) return;
  SDL_Color c = ToSdl(color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ApplyClip();
}

void RenderContext::DrawSprite(const SpriteDraw& d) {
  // The negated tests also reject NaN; infinite sizes are caught on the next line.
  if (!d.sprite || !(d.size_px.x >= 0.5f) || !(d.size_px.y >= 0.5f)) return;
  if (!std::isfinite(d.size_px.x) || !std::isfinite(d.size_px.y)) return;
  MaterialLook look = EvaluateMaterial(d.material, d.color);
  int w = RasterSide(d.size_px.x);
  int h = RasterSide(d.size_px.y);
  // The sprite's pivot has y up and the surface has y down: pivot (0.5, 0.25) at 100 by 80 pixels
  // lies 50 across and 60 down. A flip mirrors the pivot too, so the same spot of the picture
  // stays on pivot_px.
  Vec2 pivot_in_rect{d.sprite->pivot.x * d.size_px.x, (1 - d.sprite->pivot.y) * d.size_px.y};
  if (d.flip_x) pivot_in_rect.x = d.size_px.x - pivot_in_rect.x;
  if (d.flip_y) pivot_in_rect.y = d.size_px.y - pivot_in_rect.y;
  SDL_FRect dst{d.pivot_px.x - pivot_in_rect.x, d.pivot_px.y - pivot_in_rect.y, d.size_px.x, d.size_px.y};
  SDL_FPoint centre{pivot_in_rect.x, pivot_in_rect.y};
  int flip = (d.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (d.flip_y ? SDL_FLIP_VERTICAL : 0);
  if (look.color.a > 0) {
    // Fetched even with pixels_ off, so the cache gets the same requests either way.
    SDL_Texture* t = textures_.Get(*d.sprite, w, h);
    if (pixels_ && !DrawTurned(*d.sprite, t, dst, centre, d.angle, flip, look.color)) {
      Tint(t, look.color);
      SDL_RenderCopyExF(renderer_, t, nullptr, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
  }
  if (look.overlay.a > 0) {
    SDL_Texture* s = textures_.Get(*d.sprite, w, h, true);
    if (!pixels_) return;
    Tint(s, look.overlay);
    if (look.band) {
      // The band is cut from the unrotated picture; rotated shiny sprites are not needed by the game.
      float left = std::max(0.0f, look.band_left), right = std::min(1.0f, look.band_right);
      // At shine position 1 the band runs from 1.0 to 1.2 of the width, so after clamping nothing
      // is left to draw.
      if (right <= left) return;
      PushClip({dst.x + dst.w * left, dst.y, dst.w * (right - left), dst.h});
      SDL_RenderCopyExF(renderer_, s, nullptr, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
      PopClip();
    } else {
      SDL_RenderCopyExF(renderer_, s, nullptr, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
  }
}

// Returns true once it has drawn the sprite. False leaves the draw to the caller: without the
// software renderer, at whole turns such as 0 or 360, or when the cache gives no texture.
bool RenderContext::DrawTurned(const Sprite& sprite, SDL_Texture* upright, const SDL_FRect& dst,
                               const SDL_FPoint& centre, float angle, int flip, Color color) {
  // A GPU turns a copy for free; only the software renderer pays for it at every draw.
  if (!software_ || std::fmod(angle, 360.0f) == 0) return false;
  TurnedRasterCache::Placed turned = turned_.Get(sprite.path, upright, dst, centre, angle, flip);
  if (!turned.texture) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(turned.texture, nullptr, nullptr, &w, &h);
  SDL_Rect at{turned.x, turned.y, w, h};
  Tint(turned.texture, color);
  // The raster already holds the turn and the flip, so it is copied unscaled to whole pixels.
  SDL_RenderCopy(renderer_, turned.texture, nullptr, &at);
  return true;
}

// Both edges are rounded, rather than the start and the length, so neighbouring parts meet without
// a gap or overlap. On 10 texels, 0 to 0.25 covers texels 0 to 3 and 0.25 to 0.5 covers 3 to 5. A
// tiny part still gets one texel.
TexelSpan PartTexels(float start, float length, int texels) {
  const float side = static_cast<float>(texels);
  const int first = static_cast<int>(std::lround(start * side));
  const int end = static_cast<int>(std::lround((start + length) * side));
  return {first, std::max(1, end - first)};
}

void RenderContext::DrawSpritePart(const Sprite& sprite, PixelRect dst, PixelRect part, Color color,
                                   const Material* material) {
  if (!(dst.w >= 0.5f) || !(dst.h >= 0.5f) || !std::isfinite(dst.w) || !std::isfinite(dst.h)) return;
  MaterialLook look = EvaluateMaterial(material, color);
  // Rasterise the whole picture at the size it would have uncut, so the visible part keeps its scale.
  int full_w = RasterSide(dst.w / std::max(part.w, 1e-4f));
  // A part 0.25 high drawn 50 pixels high asks for a 200 pixel raster, within kMaxRaster. The
  // floor of 1e-4 prevents a division by zero.
  int full_h = RasterSide(dst.h / std::max(part.h, 1e-4f));
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  auto draw = [&](SDL_Texture* t, Color c) {
    if (!pixels_) return;
    int tw = 0, th = 0;
    // The part is measured on the texture's real size, so it holds even if the cache returns
    // another size than asked for.
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    TexelSpan across = PartTexels(part.x, part.w, tw), down = PartTexels(part.y, part.h, th);
    SDL_Rect src{across.first, down.first, across.count, down.count};
    Tint(t, c);
    SDL_RenderCopyF(renderer_, t, &src, &d);
  };
  if (look.color.a > 0) draw(textures_.Get(sprite, full_w, full_h), look.color);
  if (look.overlay.a > 0 && !look.band) draw(textures_.Get(sprite, full_w, full_h, true), look.overlay);
}

void RenderContext::DrawTriangles(const std::vector<ColorVertex>& vertices, bool additive) {
  if (vertices.size() < 3 || !pixels_) return;
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    v[i] = SDL_Vertex{{vertices[i].position.x, vertices[i].position.y}, ToSdl(vertices[i].color), {0, 0}};
  // Untextured geometry uses the renderer's blend mode, which must be put back for later fills and
  // triangles.
  if (additive) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
  // Vertices left over from an incomplete triangle are dropped: 8 become 6.
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
  if (additive) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderContext::DrawTexturedTriangles(const Sprite& sprite, Vec2 raster_size,
                                          const std::vector<ColorVertex>& vertices, const std::vector<Vec2>& uvs) {
  if (vertices.size() < 3 || uvs.size() != vertices.size()) return;
  SDL_Texture* t = textures_.Get(sprite, RasterSide(raster_size.x), RasterSide(raster_size.y));
  if (!pixels_) return;
  Tint(t, Color::White());
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    v[i] = SDL_Vertex{{vertices[i].position.x, vertices[i].position.y}, ToSdl(vertices[i].color), {uvs[i].x, uvs[i].y}};
  SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

void RenderContext::FillRect(PixelRect rect, Color color) {
  if (!pixels_) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

Vec2 RenderContext::MeasureText(const std::string& text, float pixel_size, bool bold, float wrap_width) {
  // Size and wrap width are converted just as in DrawText, so measured and drawn text agree.
  auto r = texts_.Get(text, static_cast<int>(std::lround(pixel_size)), bold,
                      wrap_width > 0 ? static_cast<int>(wrap_width) : 0);
  return {static_cast<float>(r.width), static_cast<float>(r.height)};
}

Vec2 RenderContext::DrawText(const TextDraw& d) {
  int wrap = d.wrap && d.rect.w >= 1 ? static_cast<int>(d.rect.w) : 0;
  auto r = texts_.Get(d.text, static_cast<int>(std::lround(d.pixel_size)), d.bold, wrap);
  if (!r.texture) return {};
  const Vec2 size{static_cast<float>(r.width), static_cast<float>(r.height)};
  if (!pixels_) return size;
  // Alignments count in rows of three: value 5 is column 2, row 1, which puts text at the right
  // edge, centred vertically.
  int column = static_cast<int>(d.align) % 3;
  int row = static_cast<int>(d.align) / 3;
  float x = d.rect.x + (d.rect.w - static_cast<float>(r.width)) * (static_cast<float>(column) * 0.5f);
  float y = d.rect.y + (d.rect.h - static_cast<float>(r.height)) * (static_cast<float>(row) * 0.5f);
  SDL_FRect dst{std::floor(x), std::floor(y), static_cast<float>(r.width), static_cast<float>(r.height)};
  Tint(r.texture, d.color);
  SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
  return size;
}

void RenderContext::PushClip(PixelRect rect) {
  // Cuts the new clip to the current one, so a child never draws outside its parent: 80 to 130
  // inside 0 to 100 becomes 80 to 100. Clips that do not meet get zero size.
  if (!clips_.empty()) {
    const PixelRect& c = clips_.back();
    float x0 = std::max(rect.x, c.x), y0 = std::max(rect.y, c.y);
    float x1 = std::min(rect.x + rect.w, c.x + c.w), y1 = std::min(rect.y + rect.h, c.y + c.h);
    rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(rect);
  ApplyClip();
}

void RenderContext::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void RenderContext::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PixelRect& c = clips_.back();
  // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10
  // to 16.
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
             std::max(0, static_cast<int>(std::ceil(c.x + c.w) - std::floor(c.x))),
             std::max(0, static_cast<int>(std::ceil(c.y + c.h) - std::floor(c.y)))};
  // An empty SDL clip rect means "no clip", so an empty region becomes a one-pixel rect off the surface.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace tw
