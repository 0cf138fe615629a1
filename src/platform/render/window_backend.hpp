#pragma once

#include <memory>
#include <string>

#include "platform/render/render_backend.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace tw {

/// The game's window: portrait by default, resizable, high-DPI aware, with a GPU renderer where the machine has
/// one and SDL's software renderer otherwise.
class WindowBackend : public RenderBackend {
 public:
  /// Opens the window; null with `error` set when there is no display or no renderer.
  static std::unique_ptr<WindowBackend> Open(const std::string& title, int width, int height, std::string& error);
  ~WindowBackend() override;

  RenderContext* Context() override { return context_.get(); }
  Vec2 PixelSize() const override;
  float PointScale() const override;
  void Present() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
  SDL_Window* Window() const { return window_; }
  bool Accelerated() const { return accelerated_; }

 private:
  WindowBackend() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  std::unique_ptr<RenderContext> context_;
};

}  // namespace tw
