#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/render/turned_raster_cache.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_FPoint;

namespace tw {

/// A rectangle in pixels of the drawing surface: origin at the top-left, y down.
struct PixelRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

/// The texels a part of a picture takes along one of its sides.
struct TexelSpan {
  int first = 0;
  int count = 0;
};

/// The texels of a side `texels` long that the part from `start` for `length` (both shares of the side) takes. Both
/// ends are rounded, not the start and the length, so parts that meet on the picture meet on its texels too.
TexelSpan PartTexels(float start, float length, int texels);

/// One sprite draw in surface pixels: the pivot's place, the drawn size, a clockwise angle around the pivot.
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  Vec2 pivot_px;
  Vec2 size_px;
  float angle = 0;
  bool flip_x = false;
  bool flip_y = false;
  Color color = Color::White();
  const Material* material = nullptr;
};

/// A coloured point of a triangle list, in surface pixels.
struct ColorVertex {
  Vec2 position;
  Color color;
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextDraw {
  std::string text;  // UTF-8
  float pixel_size = 16;
  Color color = Color::Black();
  PixelRect rect;
  TextAlign align = TextAlign::MiddleCenter;
  bool bold = false;
  bool wrap = true;
};

/// Draws on one SDL renderer: sprites with their material effect, coloured triangles, rectangles and text. Both
/// the world renderers and the UI draw through it; it owns the texture and text caches of its renderer.
class RenderContext {
 public:
  explicit RenderContext(SDL_Renderer* renderer);
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* Sdl() const { return renderer_; }
  /// The surface size in pixels.
  Vec2 Size() const;

  void Clear(Color color);
  void DrawSprite(const SpriteDraw& draw);
  /// A sprite cut to part of its picture (fractions of its width and height from the top-left), drawn into `dst`.
  void DrawSpritePart(const Sprite& sprite, PixelRect dst, PixelRect part, Color color, const Material* material);
  void DrawTriangles(const std::vector<ColorVertex>& vertices, bool additive = false);
  /// Triangles textured with the sprite; uv in 0..1 of the picture, from the top-left.
  void DrawTexturedTriangles(const Sprite& sprite, Vec2 raster_size, const std::vector<ColorVertex>& vertices,
                             const std::vector<Vec2>& uvs);
  void FillRect(PixelRect rect, Color color);
  /// Returns the drawn text's size in pixels.
  Vec2 DrawText(const TextDraw& draw);
  Vec2 MeasureText(const std::string& text, float pixel_size, bool bold, float wrap_width);

  /// Clips later draws to `rect` intersected with the current clip, until the matching PopClip.
  void PushClip(PixelRect rect);
  void PopClip();

  /// With pixels off every draw still asks the caches for the pictures and texts it would draw, but touches no
  /// pixel: the caches then end the frame as a drawn one leaves them (which sizes of a picture are made, which stand
  /// in, which were dropped), so a later drawn frame looks as it would had every frame before it been drawn.
  void SetPixels(bool on) { pixels_ = on; }

  TextureCache& Textures() { return textures_; }
  TextCache& Texts() { return texts_; }
  TurnedRasterCache& Turned() { return turned_; }

 private:
  void ApplyClip();
  /// Draws a turned sprite from a copy turned once, where that is faster; false when it is left to SDL.
  bool DrawTurned(const Sprite& sprite, SDL_Texture* upright, const SDL_FRect& dst, const SDL_FPoint& centre,
                  float angle, int flip, Color color);
  SDL_Renderer* renderer_;
  bool software_ = false;
  bool pixels_ = true;
  TextureCache textures_;
  TextCache texts_;
  TurnedRasterCache turned_;
  std::vector<PixelRect> clips_;
};

}  // namespace tw
