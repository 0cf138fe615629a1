/*
 * Passes each paid-ad report of a network on to the Firebase log, and remembers which network and
 * format pairs are already hooked up so that no impression is logged twice. The memory is one
 * process-wide list shared by all callers.
 */
#include "ads/floor_mediation/max_revenue_subscription.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "ads/firebase_event.hpp"

namespace tw {
namespace {

struct Subscribed {
  std::weak_ptr<SimAdNetworkA> network;
  SimAdFormat format;
};

// Main-thread only, like every set-up of the ad formats.
std::vector<Subscribed>& Registry() {
  static std::vector<Subscribed> registry;
  return registry;
}

// Compares ownership, not addresses, so no lock is needed and a new network at a dead one's
// address is not mistaken for it.
bool SameNetwork(const std::weak_ptr<SimAdNetworkA>& a, const std::shared_ptr<SimAdNetworkA>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void ReportMaxRevenue(World& world, const SimAdInfo& info) {
  FirebaseEvent::LogEventAdsImpresstion(world, "applovin_max_sdk", info.unit_id, info.format, info.revenue,
                                        info.network_name);
}

void SubscribeMaxRevenueOnce(World& world, SimAdNetworkA& network, SimAdFormat format) {
  auto& registry = Registry();
  std::erase_if(registry, [](const Subscribed& s) { return s.network.expired(); });
  // The network must already be owned by a shared_ptr, otherwise this throws. The list stores it
  // weakly and does not prolong its life.
  std::shared_ptr<SimAdNetworkA> shared = network.shared_from_this();
  for (const Subscribed& s : registry)
    if (s.format == format && SameNetwork(s.network, shared)) return;
  registry.push_back(Subscribed{shared, format});
  // The network is one of the world's services, so the world outlives its handlers.
  auto report = [w = &world](const std::string&, const SimAdInfo& info) { ReportMaxRevenue(*w, info); };
  if (format == SimAdFormat::Banner) {
    network.Banner.RevenuePaid.Add(report);
  } else {
    network.Events(format).RevenuePaid.Add(report);
  }
}

}  // namespace tw
