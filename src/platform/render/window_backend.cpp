/*
 * Opens an SDL window with a renderer and wraps that renderer in the RenderContext that drawing
 * goes through. Open builds them in the order window, renderer, context, and the destructor takes
 * them down in reverse. The size queries, the screenshot and Present all work on that one
 * renderer.
 */
#include "platform/render/window_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.hpp"
#include "platform/render/media_init.hpp"

namespace tw {

std::unique_ptr<WindowBackend> WindowBackend::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  EnsureMediaLibraries();
  // From here on an early return destroys the half-built object, which is why the destructor
  // checks the window and renderer for null.
  std::unique_ptr<WindowBackend> b(new WindowBackend());
  b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  // Set from this first attempt only, so the flag stays false when the software renderer takes
  // over below.
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  b->accelerated_ = b->renderer_ != nullptr;
  if (!b->renderer_) {
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  b->context_ = std::make_unique<RenderContext>(b->renderer_);
  return b;
}

WindowBackend::~WindowBackend() {
  // The context was built on the renderer, so it goes while the renderer still exists.
  context_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Vec2 WindowBackend::PixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Pixels per window point, taken from the widths alone: 1600 pixels across an 800-point window
// give 2. A window of zero width gives 1 instead of a division by zero.
float WindowBackend::PointScale() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

void WindowBackend::Present() { SDL_RenderPresent(renderer_); }

// Call it before Present, since SDL does not promise what the back buffer holds afterwards. The
// steps stop at the first failure, and SDL_image reports through SDL's error text, so one message
// covers them all.
bool WindowBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  Vec2 size = PixelSize();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) error = "cannot write screenshot " + file.string() + ": " + SDL_GetError();
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace tw
