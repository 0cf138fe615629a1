/*
 * Steers the one camera rig that outlives scene loads: whom it follows, its bounds, its zoom and
 * its shake. OnCreate settles which rig stays and finds its components; OnStart then looks up the
 * bounds and the boat and applies the default target and zoom. Zoom changes end in SetZoom, either
 * at once or step by step through a routine, of which one runs at a time.
 */
#include "fishing/camera_manager.hpp"

#include <algorithm>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera2d.hpp"

namespace tw {

void CameraManager::OnCreate() {
  // A second rig, as when its scene loads again, removes itself and leaves the first in charge.
  if (instance) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<CameraManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
  if (!GetWorld().FindByTag(MAIN_CAMERA_TAG))
    Log::Error(GetNode().Name() + " can't find an  object tagged with MainCamera");
  virtual_camera_ = Handle<VirtualCamera>(GetNode().GetComponent<VirtualCamera>());
  confiner_ = Handle<CameraConfiner>(GetNode().GetComponent<CameraConfiner>());
}

void CameraManager::OnStart() {
  Node* bounds = GetWorld().FindByTag("CameraBounds");
  Collider2D* shape = bounds ? bounds->GetComponent<Collider2D>() : nullptr;
  if (shape) {
    if (CameraConfiner* confiner = confiner_.Get()) confiner->SetBounds(shape);
  } else {
    Log::Warning(GetNode().Name() + " can not find a gameObject tagged CameraBounds");
  }
  defaultTarget = Handle<Node>(GetWorld().FindByTag("PlayerBoat"));
  resetCameraTarget(defaultBlendTime);
  resetCameraZoom();
}

void CameraManager::OnDestroy() {
  // A duplicate being destroyed must not clear the handle of the rig that stays.
  if (instance.Get() == this) instance.Reset();
}

void CameraManager::ChangeCameraTarget(Node* target, CameraBlendStyle style, float time) {
  if (VirtualCamera* camera = virtual_camera_.Get()) camera->Follow(target, style, time);
}

// Falls back on the virtual camera's own default target once the boat found at start is gone.
void CameraManager::resetCameraTarget(float time) {
  // The rig re-finds the boat after every scene load; the field keeps the first one found.
  Node* target = defaultTarget.Get();
  if (!target)
    if (VirtualCamera* camera = virtual_camera_.Get()) target = camera->DefaultTarget();
  ChangeCameraTarget(target, defaultBlendStyle, time);
}

void CameraManager::resetCameraTarget() { resetCameraTarget(defaultBlendTime); }

void CameraManager::resetCameraZoom() {
  // A transition left running would overwrite the default size on its next step.
  StopRoutine(zoom_routine_);
  SetZoom(defaultCameraZoom);
}

void CameraManager::resetCameraZoom(float zoomSpeed) { ChangeCameraZoom(defaultCameraZoom, zoomSpeed); }

void CameraManager::ChangeCameraZoom(float zoomValue, float zoomSpeed) {
  StopRoutine(zoom_routine_);
  zoom_routine_ = StartRoutine(ZoomTransition(zoomValue, zoomSpeed));
}

void CameraManager::ShakeCamera() {
  if (CameraShake* shake = shake_cam.Get()) shake->Start();
}

void CameraManager::StopShakeCamera() {
  if (CameraShake* shake = shake_cam.Get()) shake->Stop();
}

// Gives 0 when no camera is being driven.
float CameraManager::CurrentZoom() const {
  VirtualCamera* camera = virtual_camera_.Get();
  Camera2D* output = camera ? camera->Output() : nullptr;
  return output ? output->orthographic_size : 0;
}

void CameraManager::SetZoom(float size) {
  VirtualCamera* camera = virtual_camera_.Get();
  if (!camera) return;
  // Without a driven camera (another scene's main camera) nothing is written, not even the lens.
  Camera2D* output = camera->Output();
  if (!output) return;
  output->orthographic_size = size;
  camera->SetLensSize(size);
}

// Advances by the fixed step because it resumes once per physics step. A duration of 0 or less
// leaves the zoom untouched.
Routine CameraManager::ZoomTransition(float target, float duration) {
  float timer = 0;
  while (timer < duration) {
    timer += GetWorld().GetTime().fixed_delta;
    const float current = CurrentZoom();
    // The last step can overshoot: at 0.02 a step, a duration of 0.05 ends at 0.06, asking the
    // curve for 1.2. The clamp keeps the weight from passing the target.
    const float weight = std::clamp(curve.Evaluate(timer / duration), 0.0f, 1.0f);
    // Blends from the zoom reached so far, not from the starting one, so weights compound: from 5
    // to 10, a weight of 0.5 gives 7.5, and 0.6 next gives 9, not 8.
    SetZoom(current + (target - current) * weight);
    co_await NextPhysicsStep{};
  }
}

}  // namespace tw
