/*
 * Runs the ink blot from its growth to its removal. Active shows the blot and, once it has grown,
 * switches on the painting and the towel; OnFrame then moves the towel with the pointer and calls
 * Deactive on release if enough is wiped. The is_active flag ties these together and is what the
 * scene manager asks about.
 */
#include "processing/squid_ink_ctrl.hpp"

#include "fishing/shown.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/paint/paintable_sprite.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/tween/tween.hpp"
#include "processing/mouse_speed.hpp"
#include "processing/processing_sound.hpp"

namespace tw {

namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kWaitBeforeWipe = 0.5f;
}  // namespace

void SquidInkCtrl::Active() {
  // Set before the growth starts, so the ink already counts as active while the towel is still
  // hidden.
  is_active = true;
  SetShown(obj_sceret, true);
  SetShown(obj_ink, true);
  SetShown(obj_tool, false);
  SetShown(obj_towel, false);
  if (Node* ink = obj_ink.Get()) {
    ink->SetLocalScale({0, 0});
    Tween::Scale(ink, inkScale, kGrowSeconds).SetEase(Ease::OutBack).OnComplete([this] {
      Tween::Delay(this, kWaitBeforeWipe, [this] {
        if (PaintableSprite* paint = ink_paint.Get()) paint->Activate();
        SetShown(obj_tool, true);
        SetShown(obj_towel, true);
      }).SetRealTime();
    });
  }
  PlaySound([](AudioManager& audio) { audio.PlaySquid(); });
}

void SquidInkCtrl::OnFrame() {
  if (!is_active) {
    PlaySound([](AudioManager& audio) { audio.PlayTowel(false); });
    return;
  }
  if (PointerHeldOnWorld(GetWorld())) {
    PlaySound([](AudioManager& audio) { audio.PlayTowel(true); });
    const Camera2D* camera = Camera2D::Main(GetWorld());
    if (Node* towel = trs_towel.Get(); towel && camera) {
      towel->SetPosition(camera->ScreenToWorld(PointerPosition(GetWorld())));
      towel->SetZ(0);
    }
    return;
  }
  PlaySound([](AudioManager& audio) { audio.PlayTowel(false); });
  // Reached only in frames without a press, so wiping never ends mid-stroke: at 0.94 the ink
  // stays, at 0.95 it goes.
  if (WipedRatio() >= kWipedEnough) Deactive();
}

float SquidInkCtrl::WipedRatio() const {
  const PaintableSprite* paint = ink_paint.Get();
  return paint ? paint->PaintedRatio() : 0;
}

void SquidInkCtrl::Deactive() {
  PlaySound([](AudioManager& audio) {
    audio.PlayCollect();
    audio.PlayHaptic();
  });
  // Sends OnFrame into its early return, so the ending does not run again.
  is_active = false;
  if (ParticleEmitter* effect = par.Get()) effect->Play();
  SetShown(obj_sceret, false);
}

}  // namespace tw
