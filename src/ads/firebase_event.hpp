#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace tw {

/// Revenue reporting of every paid ad impression: two analytics events whose value is the revenue scaled by a
/// remote multiplier, and one unscaled ad-revenue report to the attribution service. Used only through its
/// static members, from the ad networks' paid-event handlers on the main loop.
class FirebaseEvent : public Component {
 public:
  static inline const std::string nameSuperAdsimpression = "super_impression_ads";

  /// Reports one impression: `adRev` is its revenue in US dollars. While the remote configuration is being
  /// fetched the report is held, and sent with the multipliers in force when the fetch ends. The reports go to
  /// the analytics and attribution services of `world`.
  static void LogEventAdsImpresstion(World& world, const std::string& platform, const std::string& adsUnitName,
                                     const std::string& adFormat, double adRev, const std::string& adNetwork);

  /// Sends the reports held during a fetch, in the order they came; called when a fetch ends.
  static void FlushHeld(World& world);
  static std::size_t HeldCount() { return held_.size(); }

  std::string_view TypeName() const override { return "FirebaseEvent"; }

 private:
  struct Impression {
    std::string platform;
    std::string adsUnitName;
    std::string adFormat;
    double adRev;
    std::string adNetwork;
  };
  static void Report(World& world, const Impression& impression);

  static inline std::vector<Impression> held_;
};

}  // namespace tw
