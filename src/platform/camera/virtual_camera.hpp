#pragma once

#include <string>
#include <string_view>

#include "platform/camera/camera_blend.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Camera2D;

/// Where the main camera looks and how much it shows. After every frame (CameraRigSystem) it places the driven
/// Camera2D on its follow target, eased by a running blend, kept inside the CameraConfiner on its node and shaken
/// by the CameraShake on its node, and sets the camera's orthographic size to `LensSize`.
///
/// Blends and shakes run on game time: at time scale 0 they hold still, while a settled camera keeps following
/// its target every frame. After every scene load, and before its first frame, it finds again the camera (the
/// object tagged `camera_tag` that carries a CameraBrain), the confiner's bounds and the default target; a
/// follow target lost with the old scene becomes the default target, at once.
class VirtualCamera : public Component {
 public:
  std::string camera_tag = "MainCamera";
  /// The object followed when nothing else is (empty: none).
  std::string default_target_tag;

  /// Follows `target`, travelling from the current view over `seconds` with `style` (a cut when seconds <= 0).
  void Follow(Node* target, CameraBlendStyle style, float seconds);
  Node* FollowTarget() const { return follow_.Get(); }
  Node* DefaultTarget() const { return default_target_.Get(); }
  bool IsBlending() const { return blending_; }

  /// The orthographic size: half the visible height, in world units.
  float LensSize() const { return lens_size_; }
  void SetLensSize(float size) { lens_size_ = size; }

  /// The camera driven now, or null (none found, or it went with its scene).
  Camera2D* Output() const { return output_.Get(); }
  void SetOutput(Camera2D* camera);
  /// Where the view is centred, confined and before the shake.
  Vec2 ViewCenter() const { return view_; }

  /// Finds the camera, bounds and default target again by their tags.
  void Refind();
  /// One frame of the rig: `dt` is the frame's game time.
  void Drive(float dt);

  void OnCreate() override;
  void OnStart() override;
  std::string_view TypeName() const override { return "VirtualCamera"; }

 private:
  Vec2 Goal() const;

  Handle<Node> follow_;
  Handle<Node> default_target_;
  Handle<Camera2D> output_;
  float lens_size_ = 5;
  Vec2 view_;
  bool has_view_ = false;
  bool blending_ = false;
  CameraBlendStyle blend_style_ = CameraBlendStyle::Cut;
  float blend_time_ = 0;
  float blend_elapsed_ = 0;
  Vec2 blend_from_;
};

}  // namespace tw
