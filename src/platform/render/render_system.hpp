#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world_system.hpp"
#include "platform/render/render_backend.hpp"

namespace tw {

/// Draws the world at the end of every frame: clears to the main camera's background, draws every active world
/// renderer in sorting order, then the overlays (the UI). Presenting is left to the run loop, so a screenshot can
/// be read from the finished frame first.
class RenderSystem : public WorldSystem {
 public:
  RenderSystem() : backend_(std::make_unique<NullBackend>()) {}
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

  RenderBackend& Backend() const { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

  /// Something drawn over the world, lower order first; it is dropped when the returned token dies.
  using Overlay = std::function<void(World&, RenderContext&)>;
  struct OverlayToken {};
  [[nodiscard]] std::shared_ptr<OverlayToken> AddOverlay(int order, Overlay draw);

  void Render(World& world) override;
  void Present() { backend_->Present(); }
  /// Writes the last drawn frame; the error is logged and returned false when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file);
  std::uint64_t FramesDrawn() const { return frames_drawn_; }
  /// Asks the raster worker for every SVG under `folder` of the art folder (all of it when empty), at its own size
  /// times `scale` (a canvas's scale factor): a scene's art warmed while its loading screen is up, so its first frame
  /// rasterises nothing on the main thread. A headless run, whose frames must be the same every time, warms nothing.
  /// Returns how many were asked for.
  std::size_t WarmArt(const std::string& folder, float scale);

 private:
  struct OverlayEntry {
    int order;
    std::weak_ptr<OverlayToken> token;
    Overlay draw;
  };
  std::unique_ptr<RenderBackend> backend_;
  std::vector<OverlayEntry> overlays_;
  std::uint64_t frames_drawn_ = 0;
};

}  // namespace tw
