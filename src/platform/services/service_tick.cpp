/*
 * Ticks the attached services that are still alive once per frame.
 */
#include "platform/services/service_tick.hpp"

#include <algorithm>

#include "platform/core/world.hpp"

namespace tw {

void ServiceTickSystem::Attach(const std::shared_ptr<ServiceTicker>& service) {
  // A second attach of the same service is ignored, so it ticks once per frame.
  for (const auto& weak : services_)
    if (weak.lock() == service) return;
  services_.push_back(service);
}

void ServiceTickSystem::AfterFrame(World& world) {
  std::erase_if(services_, [](const std::weak_ptr<ServiceTicker>& weak) { return weak.expired(); });
  // A copy: a tick may attach another service.
  const auto services = services_;
  // A service attached during this pass first ticks next frame; one released by an earlier tick
  // fails to lock.
  for (const auto& weak : services)
    if (auto service = weak.lock()) World::Guard("service tick", [&] { service->Tick(world); });
}

void ServiceTickSystem::AttachTo(World& world, const std::shared_ptr<ServiceTicker>& service) {
  world.EnsureSystem<ServiceTickSystem>().Attach(service);
}

}  // namespace tw
