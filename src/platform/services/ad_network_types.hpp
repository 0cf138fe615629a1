#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tw {

/// The formats both ad networks serve.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
/// The format text the auction network gives with each ad ("INTER", "REWARDED", "APPOPEN", "BANNER").
const char* AdFormatLabel(AdFormat format);

/// One ad of the auction network as its events describe it. Revenue is US dollars for one impression.
struct AdInfo {
  std::string unit_id;
  std::string format;
  std::string network_name;
  double revenue = 0;
};

struct AdError {
  std::string code;  // the error code's name, as the load and display logs print it
};

/// Where the user is, as far as consent rules go.
enum class ConsentGeography { Unknown, Gdpr, Other };

/// What the auction network's start reports.
struct AdSdkConfiguration {
  bool success = false;
  ConsentGeography geography = ConsentGeography::Unknown;
};

/// A load request of the unit network: named extras ("collapsible" = "bottom").
struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// A paid event's value on the unit network: micros of the currency (1,000,000 micros = one unit).
struct AdPaidValue {
  std::int64_t value_micros = 0;
  std::string currency_code = "USD";
};

}  // namespace tw
