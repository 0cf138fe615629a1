#pragma once

#include <memory>

#include "platform/render/render_backend.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace tw {

/// SDL's software renderer drawing into an image in memory: headless runs, screenshots and pixel tests.
class OffscreenBackend : public RenderBackend {
 public:
  /// A failure to make the surface is logged; Context() then reads null and nothing is drawn.
  OffscreenBackend(int width = kDefaultWidth, int height = kDefaultHeight);
  ~OffscreenBackend() override;

  RenderContext* Context() override { return context_.get(); }
  Vec2 PixelSize() const override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
  /// Starts over at a new size (its caches go too): what a window resize is for the headless image.
  void Resize(int width, int height);
  /// The colour at a pixel of the image (top-left origin); transparent outside it.
  Color Pixel(int x, int y) const;

 private:
  void Create(int width, int height);
  void Destroy();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderContext> context_;
};

}  // namespace tw
