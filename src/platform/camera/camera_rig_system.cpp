/*
 * Drives the running virtual cameras with the frame's game time, and after a scene load has them
 * look up their scene objects, without checking here whether they run.
 */
#include "platform/camera/camera_rig_system.hpp"

#include "platform/camera/virtual_camera.hpp"
#include "platform/core/world.hpp"

namespace tw {

void CameraRigSystem::AfterFrame(World& world) {
  float dt = world.GetTime().delta;
  for (VirtualCamera* v : world.FindComponents<VirtualCamera>())
    if (v->IsRunning()) v->Drive(dt);
}

void CameraRigSystem::SceneLoaded(World& world) {
  for (VirtualCamera* v : world.FindComponents<VirtualCamera>()) v->Refind();
}

}  // namespace tw
