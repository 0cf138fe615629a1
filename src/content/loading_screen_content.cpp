#include "content/loading_screen_content.hpp"

#include "ads/init_remote_dralm_ads.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/main_loading.hpp"

namespace tw::content {

namespace {

void AtHeightOfScreen(Node& node, float height) {
  auto* rect = node.GetComponent<RectTransform>();
  rect->anchor_min = rect->anchor_max = {0.5f, height};
}

}  // namespace

void PlaceLoadingScreen(World& world) {
  Canvas& canvas = CreateCanvas(world, "LoadingCanvas");
  // The game's art is rasterised on a worker while the bar fills, so the hub's first frame rasterises nothing.
  world.EnsureSystem<RenderSystem>().WarmArt({}, canvas.ScaleFactor());
  Node& screen = ui_kit::Stretched(world, canvas.GetNode(), "LoadingScreen");
  screen.AddComponent<Image>(Sprite::Load("ui/loading_bg.svg"));
  // Positions from the background's layout: the logo area is y 300-1000 and the bar area y 1500-1700 (from the top)
  // of its 1920. The background stretches over the screen, so they are held at those heights of it: in a wide
  // window the logo and the bar stay on the screen.
  Node& logo = ui_kit::Element(world, screen, "Logo", {0, 0}, {900, 680});
  AtHeightOfScreen(logo, 0.5f + 310.0f / 1920);
  logo.AddComponent<Image>(Sprite::Load("ui/logo.svg"));

  Node& bar = ui_kit::Element(world, screen, "LoadingBar", {0, 0}, {760, 64});
  AtHeightOfScreen(bar, 0.5f - 640.0f / 1920);
  bar.AddComponent<Image>(Sprite::Load("ui/loading_frame.svg"));
  Node& fill_area = ui_kit::Element(world, bar, "FillArea", {0, 0}, {744, 48});
  Node& fill = ui_kit::Stretched(world, fill_area, "Fill");
  fill.AddComponent<Image>(Sprite::Load("ui/loading_fill.svg"));
  auto* slider = bar.AddComponent<Slider>();
  slider->interactable = false;
  slider->fill_rect = Handle<RectTransform>(fill.GetComponent<RectTransform>());
  slider->SetRange(0, 1);

  auto* loading = world.CreateNode("MainLoading")->AddComponent<MainLoading>();
  loading->sliderLoading = Handle<Slider>(slider);
  loading->init = Handle<InitRemoteDralmAds>(world.FindComponent<InitRemoteDralmAds>());
}

}  // namespace tw::content
