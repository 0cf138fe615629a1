#include <memory>

#include "content/menus_parts.hpp"
#include "content/menus_screens.hpp"
#include "content/sim_ad_screen_view.hpp"
#include "platform/core/component.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/services/sim/in_app_review_sim.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/kit/ui_kit.hpp"
#include "ui/popup_animation.hpp"

namespace tw::content {

namespace {

using namespace menus;

/// Shows the simulated review dialog while a launch of the simulator has it on screen. It sits on its canvas's
/// node, so it keeps watching while the dialog is hidden.
class SimReviewScreenView : public Component {
 public:
  std::string_view TypeName() const override { return "SimReviewScreenView"; }
  // After the frame's callbacks and service ticks, so the frame draws what the simulator shows now.
  void OnAfterFrame() override {
    Node* dialog = screen.Get();
    if (!dialog) return;
    const bool showing = Sim() && Sim()->DialogShowing();
    if (dialog->ActiveFlag() != showing) dialog->SetActive(showing);
  }

  std::shared_ptr<SimInAppReview> Sim() const {
    return std::dynamic_pointer_cast<SimInAppReview>(GetWorld().Services().Get<InAppReview>());
  }

  Handle<Node> screen;
};

}  // namespace

void PlaceSimReviewScreen(World& world) {
  // Below the simulated ads, which cover everything, and above every popup of the game.
  Canvas& canvas = CreateCanvas(world, "SimReviewCanvas", kSimAdScreenSortOrder - 1);
  auto* view = canvas.GetNode().AddComponent<SimReviewScreenView>();
  // The platform's dialog covers the game and takes every press, as a popup's backdrop does.
  const PopupParts parts = PopupFrame(world, canvas.GetNode(), "SimReviewScreen", "Store review");
  Node& dialog = *parts.obj_main.Get();
  Node& panel = parts.rect_main.Get()->GetNode();
  Label(Element(world, panel, "Game", {0, 300}, {800, 80}), "Tidewharf", 60, ui_kit::kInk);
  Label(Element(world, panel, "Ask", {0, 210}, {800, 60}), "Rate this game in the store", 40,
        ui_kit::WithAlpha(ui_kit::kInk, 0.8f));
  for (int i = 0; i < 5; ++i)
    Picture(Element(world, panel, "Star" + std::to_string(i), {(i - 2) * 140.0f, 60}, {120, 120}),
            "ui/rate_star_on.svg")
        .raycast_target = false;
  Label(Element(world, panel, "Caption", {0, -120}, {780, 60}), "Simulated review", 34,
        ui_kit::WithAlpha(ui_kit::kInk, 0.6f));
  TextButton(world, panel, "CloseButton", "ui/btn_blue.svg", {0, -340}, "Close")
      .on_click.Add([self = Handle<SimReviewScreenView>(view)] {
        if (SimReviewScreenView* v = self.Get())
          if (auto sim = v->Sim()) sim->CloseDialog();
      });
  view->screen = dialog.GetHandle();
  dialog.SetActive(false);
}

}  // namespace tw::content
