#pragma once

namespace tw {

class InputSystem;
class UiSystem;
class PhysicsSystem;
class TweenSystem;
class ServiceTickSystem;
class CameraRigSystem;
class AudioSystem;
class RenderSystem;

/// Where each engine system runs within every phase of the frame: the one list that fixes their order, whichever
/// feature happens to add them first. Systems of the same place, and systems with no place (a game's own, a
/// test's), run in the order they were added; the unlisted ones after every engine system.
enum class SystemPlace {
  Input,        // reads the backend and hands pointer events to the routers (the UI) before the world
  Ui,           // no hooks of its own: it routes and draws through the input and render systems
  Physics,      // fixed steps with their contacts
  Tweens,       // every tween, in creation order
  ServiceTick,  // after the frame: outside services hand finished work to the next frame's queue
  CameraRig,    // after the frame: virtual cameras follow what the frame moved, and find their objects after a load
  Audio,        // no hooks of its own: sources play through it
  Render,       // last: draws the finished frame
  Unlisted,
};

template <class S>
inline constexpr SystemPlace kSystemPlace = SystemPlace::Unlisted;
template <>
inline constexpr SystemPlace kSystemPlace<InputSystem> = SystemPlace::Input;
template <>
inline constexpr SystemPlace kSystemPlace<UiSystem> = SystemPlace::Ui;
template <>
inline constexpr SystemPlace kSystemPlace<PhysicsSystem> = SystemPlace::Physics;
template <>
inline constexpr SystemPlace kSystemPlace<TweenSystem> = SystemPlace::Tweens;
template <>
inline constexpr SystemPlace kSystemPlace<ServiceTickSystem> = SystemPlace::ServiceTick;
template <>
inline constexpr SystemPlace kSystemPlace<CameraRigSystem> = SystemPlace::CameraRig;
template <>
inline constexpr SystemPlace kSystemPlace<AudioSystem> = SystemPlace::Audio;
template <>
inline constexpr SystemPlace kSystemPlace<RenderSystem> = SystemPlace::Render;

}  // namespace tw
