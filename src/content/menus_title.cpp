#include "content/menus_screens.hpp"

#include "content/menus_parts.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/main_menu.hpp"

namespace tw::content {

using namespace menus;

void PlaceTitle(World& world) {
  Canvas& canvas = CreateCanvas(world, "TitleCanvas", kPopupOrder - 1);
  // The logo and Play stand one above the other, so the title keeps its full height on a short, wide window and
  // takes its scale from the height alone.
  canvas.match = 1;
  Node& root = ui_kit::Stretched(world, canvas.GetNode(), "MainMenu");
  auto* title = root.AddComponent<MainMenu>();
  // The logo hangs from the top edge and Play stands on the bottom edge: the slide to 50 and -50 takes each just
  // past its edge.
  Node& logo = Anchored(world, root, "Logo", Pin({0.5f, 1}, {0, -600}, {720, 544}));
  logo.GetComponent<RectTransform>()->pivot = {0.5f, 0};
  Picture(logo, "ui/logo.svg").raycast_target = false;
  Node& play = Anchored(world, root, "PlayButton", Pin({0.5f, 0}, {0, 1020}, {260, 270}));
  play.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  Picture(play, "ui/btn_play.svg");
  play.AddComponent<Button>()->on_click.Add(title, &MainMenu::PlayBtn);
  title->rect_logo = Handle<RectTransform>(logo.GetComponent<RectTransform>());
  title->rect_play_button = Handle<RectTransform>(play.GetComponent<RectTransform>());
  if (Node* boat = world.FindByTag("PlayerBoat")) title->startingPoint = boat->GetHandle();
}

}  // namespace tw::content
