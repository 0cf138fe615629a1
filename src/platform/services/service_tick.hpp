#pragma once

#include <memory>
#include <vector>

#include "platform/core/world_system.hpp"

namespace tw {

class World;

/// An outside service that works in the background of the frame (simulated ad networks, remote fetches): once
/// per frame, after the frame's callbacks, it may hand finished work to the world's main-thread queue, so every
/// completion runs at the start of a later frame and never inside the call that caused it.
class ServiceTicker {
 public:
  virtual ~ServiceTicker() = default;
  virtual void Tick(World& world) = 0;
};

/// Ticks the services attached to one world, in the order they were attached. Holds them weakly: a service that
/// is gone is dropped, and a world that is gone ticks nothing.
class ServiceTickSystem final : public WorldSystem {
 public:
  void Attach(const std::shared_ptr<ServiceTicker>& service);
  void AfterFrame(World& world) override;

  /// Attaches `service` to `world` (adding this system when missing).
  static void AttachTo(World& world, const std::shared_ptr<ServiceTicker>& service);

 private:
  std::vector<std::weak_ptr<ServiceTicker>> services_;
};

}  // namespace tw
