/*
 * Keeps a process-wide list of the network and format pairs whose paid event already carries the
 * revenue report, and adds the report only for a new pair. The first call for a pair therefore
 * fixes the world its reports go to.
 */
#include "ads/networks/max_revenue_subscription.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "ads/firebase_event.hpp"

namespace tw {
namespace {

struct Subscribed {
  // Weak, so that the list does not keep a network alive.
  std::weak_ptr<AuctionAdNetwork> network;
  AdFormat format;
};

// Main-thread only, like every set-up of the ad formats.
std::vector<Subscribed>& Registry() {
  static std::vector<Subscribed> registry;
  return registry;
}

// Compares ownership rather than addresses: the two match when neither orders before the other,
// which needs no lock().
bool SameNetwork(const std::weak_ptr<AuctionAdNetwork>& a, const std::shared_ptr<AuctionAdNetwork>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void ReportMaxRevenue(World& world, const AdInfo& info) {
  FirebaseEvent::LogEventAdsImpresstion(world, "applovin_max_sdk", info.unit_id, info.format, info.revenue,
                                        info.network_name);
}

void SubscribeMaxRevenueOnce(World& world, const std::shared_ptr<AuctionAdNetwork>& network, AdFormat format) {
  auto& registry = Registry();
  // Entries of destroyed networks are dropped first, so the list does not grow with each new
  // network.
  std::erase_if(registry, [](const Subscribed& s) { return s.network.expired(); });
  for (const Subscribed& s : registry)
    if (s.format == format && SameNetwork(s.network, network)) return;
  registry.push_back(Subscribed{network, format});
  // The network is one of the world's services, so the world outlives its handlers.
  auto report = [w = &world](const std::string&, const AdInfo& info) { ReportMaxRevenue(*w, info); };
  if (format == AdFormat::Banner) {
    network->Banner.RevenuePaid.Add(report);
  } else {
    network->Events(format).RevenuePaid.Add(report);
  }
}

}  // namespace tw
