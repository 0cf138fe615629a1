/*
 * Renders into an ARGB surface in memory through SDL's software renderer. Create makes the
 * surface, the renderer and the context in that order, each built on the one before, and Destroy
 * releases them in reverse. Screenshots and pixel reads take their data from the surface itself.
 */
#include "platform/render/offscreen_backend.hpp"

#include <cstddef>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.hpp"
#include "platform/render/media_init.hpp"

namespace tw {

OffscreenBackend::OffscreenBackend(int width, int height) { Create(width, height); }

OffscreenBackend::~OffscreenBackend() { Destroy(); }

void OffscreenBackend::Create(int width, int height) {
  EnsureMediaLibraries();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // With no surface renderer_ stays null, so the one check below covers both failures.
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
    return;
  }
  context_ = std::make_unique<RenderContext>(renderer_);
  // Headless runs are reproducible: a raster asked of the worker is always in place by the next frame.
  context_->Textures().SetDeterministic(true);
}

void OffscreenBackend::Destroy() {
  // The context's caches are built on the renderer, so it must go first.
  context_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // Create tests renderer_ to see whether it succeeded; a stale pointer here would hide a failed
  // resize.
  renderer_ = nullptr;
  surface_ = nullptr;
}

void OffscreenBackend::Resize(int width, int height) {
  // Pointers taken from Context() before this call dangle afterwards.
  Destroy();
  Create(width, height);
}

Vec2 OffscreenBackend::PixelSize() const {
  if (!surface_) return {};
  return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

bool OffscreenBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  if (!surface_) {
    error = "no offscreen image to write to " + file.string();
    return false;
  }
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    error = "cannot write screenshot " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

Color OffscreenBackend::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // Pitch is a row's length in bytes and can exceed width times four, so rows are stepped in
  // bytes.
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface_->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

}  // namespace tw
