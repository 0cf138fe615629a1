#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "hub_fixture.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw::test {

/// The shipped hub drawn offscreen in a window of the parameter's size, to look at the menus as a player sees them
/// and to tap them.
class MenusScreenFixture : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  MenusScreenFixture() {
    auto b = std::make_unique<OffscreenBackend>(GetParam().first, GetParam().second);
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
  }

  /// A tap at the centre of the named element, delivered at once.
  void TapOn(const std::string& name) {
    auto* rect = Named(name).GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << name;
    const ScreenRect r = rect->GetScreenRect();
    const Vec2 at{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
    auto& input = world.EnsureSystem<InputSystem>();
    input.Apply(world, InputEvent{InputEvent::Type::PointerDown, at, {}});
    input.Apply(world, InputEvent{InputEvent::Type::PointerUp, at, {}});
  }

  /// Whether the named element lies wholly inside the window.
  bool OnScreen(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 size = backend->PixelSize();
    return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= size.x && r.max.y <= size.y;
  }

  /// With TW_MENUS_SHOT_DIR set, keeps the last frame as <dir>/<name>_<width>x<height>.png for a look.
  void Keep(const std::string& name) {
    const char* dir = std::getenv("TW_MENUS_SHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    const std::string file = name + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    EXPECT_TRUE(backend->SaveScreenshot(std::filesystem::path(dir) / (file + ".png"), error)) << error;
  }

  OffscreenBackend* backend = nullptr;
};

/// The two windows every menu is checked in: the portrait phone and a landscape desktop window.
inline auto MenusWindows() { return ::testing::Values(std::pair{540, 960}, std::pair{1600, 900}); }
inline std::string MenusWindowName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

}  // namespace tw::test
