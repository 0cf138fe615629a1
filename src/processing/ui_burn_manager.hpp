#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"

namespace tw {

class Button;
class CuttingAndBurn;
class Image;
class PlayerInventory;
class RectTransform;
class Slider;
class Text;

/// The cooking bar: a marker runs along it until the burn button stops it, and where it stops decides whether
/// the fish comes out raw, ripe or burnt. A notice tells the result, then the confirm panel opens.
class UIBurnManager : public Component {
 public:
  std::string_view TypeName() const override { return "UIBurnManager"; }
  void OnStart() override;
  void OnFrame() override;

  void Active();
  /// The burnt-fish object is in place: from now on (and once the bar is up) the burn button may be pressed.
  void FishBurnReady();
  void BurnBtn();
  void Deactive();
  void ActiveNoti(bool is_sucess);
  void ActiveDone();
  bool BurnPressed() const { return pressed; }

  Handle<CuttingAndBurn> cutting_and_burn;
  Handle<RectTransform> rect_main_burn;
  Handle<Slider> slider_burn_progress;
  float burn_progress = 0;
  Handle<Node> obj_noti;
  Handle<RectTransform> rect_noti;
  Handle<Image> image_bg_noti;
  std::array<SpriteRef, 2> spr_bg_noti;
  Handle<Image> image_tick_noti;
  std::array<SpriteRef, 2> spr_tick_noti;
  Handle<Node> obj_text_noti;
  Handle<Text> text_noti;
  Handle<Button> button_burn;
  Handle<RectTransform> rect_total_scales;
  std::string confirmUIPrefab = "ConfirmUI";
  std::string hubScene = "1_Hub World";
  Handle<PlayerInventory> playerInventory;
  /// Marker runs per second along the bar, there and back.
  float markerSpeed = 0.8f;

 private:
  void MoveMarker(float dt);
  void ShowCookProgress(float progress) const;
  void RefreshBurnButton();

  bool shown = false;
  bool fish_ready = false;
  bool pressed = false;
  float marker_direction = 1;
};

}  // namespace tw
