#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/render_context.hpp"

namespace tw {

/// Where frames go: an SDL window, an offscreen software image, or nowhere (logic tests). Sizes are pixels.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// The drawing context; null when this backend draws nothing.
  virtual RenderContext* Context() = 0;
  virtual Vec2 PixelSize() const = 0;
  /// Pixels per window point (2 on a high-DPI screen); pointer positions are scaled by it.
  virtual float PointScale() const { return 1; }
  /// Shows the finished frame.
  virtual void Present() {}
  /// Writes what has been drawn this frame as a PNG; false with `error` set when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

/// Draws nothing; keeps a size so cameras and canvases still convert coordinates.
class NullBackend : public RenderBackend {
 public:
  explicit NullBackend(Vec2 size = {540, 960}) : size_(size) {}
  RenderContext* Context() override { return nullptr; }
  Vec2 PixelSize() const override { return size_; }
  void SetPixelSize(Vec2 size) { size_ = size; }
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
    error = "no renderer: cannot write " + file.string();
    return false;
  }

 private:
  Vec2 size_;
};

/// The portrait size of the game's window and of headless images.
inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;

}  // namespace tw
