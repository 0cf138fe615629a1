#pragma once

#include <string_view>

#include "fishing/zoom_curve.hpp"
#include "platform/camera/camera_blend.hpp"
#include "platform/camera/camera_confiner.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace tw {

class Node;

/// Drives the hub's camera through the virtual-camera rig on its own node: the follow target and its blend, the
/// zoom with its curve, the confiner on "CameraBounds" and the shake. A persistent singleton: the first copy
/// stays for the run and a hub loaded again destroys its own. The rig finds the main camera, the bounds and the
/// boat again after every scene load, and only a main camera carrying a brain (the hub's) is driven, so the
/// processing scene keeps its camera to itself.
class CameraManager : public Component {
 public:
  static CameraManager* Instance() { return instance.Get(); }
  static constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

  // Its first-frame step runs before every other hub component's, so the title overlay's target wins.
  int ExecutionOrder() const override { return -100; }
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CameraManager"; }

  void ChangeCameraTarget(Node* target, CameraBlendStyle style, float time);
  void resetCameraTarget(float time);
  void resetCameraTarget();
  void resetCameraZoom();
  void resetCameraZoom(float zoomSpeed);
  void ChangeCameraZoom(float zoomValue, float zoomSpeed);
  void ShakeCamera();
  void StopShakeCamera();

  /// The size the camera shows now (0 while no camera is driven).
  float CurrentZoom() const;

  Handle<Node> defaultTarget;
  float defaultCameraZoom = 8.5f;
  float defaultCameraZoomSpeed = 1;
  ZoomCurve curve;
  CameraBlendStyle defaultBlendStyle = CameraBlendStyle::EaseInOut;
  float defaultBlendTime = 1;
  Handle<CameraShake> shake_cam;

 private:
  static inline Handle<CameraManager> instance;

  Routine ZoomTransition(float target, float duration);
  void SetZoom(float size);

  Handle<VirtualCamera> virtual_camera_;
  Handle<CameraConfiner> confiner_;
  RoutineHandle zoom_routine_;
};

}  // namespace tw
