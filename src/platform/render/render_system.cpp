/*
 * Draws each frame back to front: the running world renderers sorted by layer and then by order,
 * and after them the overlays. The overlay list is kept sorted as entries are added and holds only
 * weak tokens, so dropping a token is all an owner does to stop its drawing. Everything goes
 * through the backend's context; while there is none, Render draws nothing and counts no frame.
 */
#include "platform/render/render_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/svg_size.hpp"
#include "platform/render/world_renderer.hpp"

namespace tw {

std::shared_ptr<RenderSystem::OverlayToken> RenderSystem::AddOverlay(int order, Overlay draw) {
  auto token = std::make_shared<OverlayToken>();
  overlays_.push_back({order, token, std::move(draw)});
  // The sort is stable, so overlays of equal order keep the order they were added in, and the
  // later one lies on top.
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
  return token;
}

void RenderSystem::Render(World& world) {
  RenderContext* context = backend_->Context();
  // Dead overlays go before the context is checked, so the list does not pile up while the backend
  // has no context.
  std::erase_if(overlays_, [](const OverlayEntry& e) { return e.token.expired(); });
  if (!context) return;
  context->Textures().BeginFrame();
  Camera2D* camera = Camera2D::Main(world);
  context->Clear(camera ? camera->background : Color::Black());
  if (camera) {
    std::vector<WorldRenderer*> renderers;
    for (WorldRenderer* r : world.FindComponents<WorldRenderer>())
      if (r->IsRunning()) renderers.push_back(r);
    std::stable_sort(renderers.begin(), renderers.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
      if (a->sorting_layer != b->sorting_layer) return a->sorting_layer < b->sorting_layer;
      return a->order_in_layer < b->order_in_layer;
    });
    for (WorldRenderer* r : renderers) World::Guard("draw", [&] { r->Draw(*context, *camera); });
  }
  // Walks a copy, because a draw may call AddOverlay, which grows and re-sorts the member list.
  // The copied tokens are still weak, so an overlay whose token dies during an earlier draw is
  // skipped; one added now first shows next frame.
  auto overlays = overlays_;
  for (auto& o : overlays)
    if (!o.token.expired()) World::Guard("draw overlay", [&] { o.draw(world, *context); });
  ++frames_drawn_;
}

std::size_t RenderSystem::WarmArt(const std::string& folder, float scale) {
  RenderContext* context = backend_->Context();
  if (!context || context->Textures().Deterministic()) return 0;
  const std::filesystem::path root = Sprite::ArtRoot();
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(root / folder, error), end;
  if (error) return 0;
  std::size_t asked = 0;
  for (; it != end; it.increment(error)) {
    if (error) break;
    if (!it->is_regular_file() || !IsSvgPath(it->path().string())) continue;
    // Load takes paths relative to the art root, and that text is also its cache key.
    SpriteRef sprite = Sprite::Load(std::filesystem::relative(it->path(), root).string());
    Vec2 size = sprite->native_size * scale;
    // Rounded up to whole pixels: a 33 pixel side at scale 1.5 is 49.5, so 50 is asked for.
    context->Textures().Warm(*sprite, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    ++asked;
  }
  return asked;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  std::string error;
  if (backend_->SaveScreenshot(file, error)) {
    Log::Info("screenshot " + file.string());
    return true;
  }
  Log::Error(error);
  return false;
}

}  // namespace tw
