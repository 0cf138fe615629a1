/*
 * Works out the view in a fixed order: goal, blend, confinement, then shake, and writes the result
 * to the driven camera. The view is stored before the shake is added, so the wobble never leaks
 * into the start of a later blend or the place held without a target. Scene objects are reached
 * through handles, which Refind renews by tag.
 */
#include "platform/camera/virtual_camera.hpp"

#include "platform/camera/camera_brain.hpp"
#include "platform/camera/camera_confiner.hpp"
#include "platform/camera/camera_rig_system.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"

namespace tw {

void VirtualCamera::OnCreate() { GetWorld().EnsureSystem<CameraRigSystem>(); }

void VirtualCamera::OnStart() { Refind(); }

void VirtualCamera::SetOutput(Camera2D* camera) {
  output_ = Handle<Camera2D>(camera);
  // Only the first camera supplies the starting view; one found later takes over the view already
  // reached.
  if (camera && !has_view_) {
    view_ = camera->GetNode().Position();
    has_view_ = true;
  }
}

void VirtualCamera::Refind() {
  if (!camera_tag.empty()) {
    Node* n = GetWorld().FindByTag(camera_tag);
    SetOutput(n && n->GetComponent<CameraBrain>() ? n->GetComponent<Camera2D>() : nullptr);
  }
  if (!default_target_tag.empty()) default_target_ = Handle<Node>(GetWorld().FindByTag(default_target_tag));
  if (auto* confiner = GetNode().GetComponent<CameraConfiner>()) confiner->Refind();
  // A target that still exists is kept, along with its running blend.
  if (!follow_ && default_target_) {
    follow_ = default_target_;
    blending_ = false;  // a new scene starts on its target, not halfway from the old one
  }
}

void VirtualCamera::Follow(Node* target, CameraBlendStyle style, float seconds) {
  // A follow asked for before the rig's first frame blends from where the camera was placed.
  if (!has_view_ && !output_) Refind();
  follow_ = Handle<Node>(target);
  // Written as a negation so that a NaN also cuts. Past this point the blend time is above 0, and
  // Drive can divide by it.
  if (style == CameraBlendStyle::Cut || !(seconds > 0) || !has_view_) {
    blending_ = false;
    return;
  }
  blending_ = true;
  blend_style_ = style;
  blend_time_ = seconds;
  blend_elapsed_ = 0;
  // A follow during a running blend starts from the point reached so far, so the view does not
  // jump.
  blend_from_ = view_;
}

Vec2 VirtualCamera::Goal() const {
  if (Node* t = follow_.Get()) return t->Position();
  return view_;
}

void VirtualCamera::Drive(float dt) {
  Vec2 goal = Goal();
  Vec2 view = goal;
  if (blending_) {
    blend_elapsed_ += dt;
    float t = blend_elapsed_ / blend_time_;
    // The goal is read anew each frame, so a moving target is still met at the end. At 0.5 of 2
    // seconds, t is 0.25 and a linear blend is a quarter of the way.
    view = Vec2::Lerp(blend_from_, goal, EvaluateBlend(blend_style_, t));
    if (t >= 1) blending_ = false;
  }
  Camera2D* camera = output_.Get();
  if (auto* confiner = GetNode().GetComponent<CameraConfiner>(); confiner && confiner->IsRunning()) {
    Vec2 viewport = camera ? camera->ViewportSize() : Vec2{1, 1};
    float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
    // The lens size is half the height: 5 at an aspect of 2 gives half extents of 10 by 5.
    view = confiner->Confine(view, {lens_size_ * aspect, lens_size_});
  }
  view_ = view;
  has_view_ = true;

  Vec2 shake;
  if (auto* s = GetNode().GetComponent<CameraShake>(); s && s->IsRunning()) {
    s->Advance(dt);
    shake = s->Offset();
  }
  // Blend, view and shake have advanced by now, so they keep time even without a camera.
  if (!camera) return;
  camera->GetNode().SetPosition(view + shake);
  camera->orthographic_size = lens_size_;
}

}  // namespace tw
