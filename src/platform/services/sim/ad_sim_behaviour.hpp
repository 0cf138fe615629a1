#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/random.hpp"

namespace tw {

/// How a simulated ad unit answers one load, and how the ad it gives behaves on screen.
struct SimUnitScript {
  bool fill = true;
  std::string error = "NO_FILL";             // the error text of a load that does not fill
  double price = 0.01;                       // US dollars per impression
  double load_delay = 0.2;                   // seconds of real time from the request to the answer
  bool never_answers = false;                // the request is never answered
  bool show_fails = false;                   // the ad loads but fails to show
  bool close_early = false;                  // the player closes the ad before it has run (no reward)
  double show_seconds = 3;                   // how long the placeholder stays on screen
  std::string network_name = "SimExchange";  // who served the ad, as the first network reports it
};

/// The demo answer of one unit: drawn per load from a fill rate, a price range and a latency range.
struct SimDemoUnit {
  float fill_rate = 0.9f;
  float price_min = 0.002f;  // US dollars per impression
  float price_max = 0.02f;
  float latency_min = 0.3f;  // seconds of real time
  float latency_max = 1.5f;
};

/// What both simulated networks ask before answering a load: a script per unit id for tests (units without
/// one follow the default script), or seeded draws for demo play from assets/config/ads_sim.json.
class AdSimBehaviour {
 public:
  /// Every unit without its own script answers as `fallback`.
  static std::shared_ptr<AdSimBehaviour> Scripted(SimUnitScript fallback = {});
  /// Every load fails with `error`.
  static std::shared_ptr<AdSimBehaviour> NoFill(std::string error = "NO_FILL");

  struct LoadResult {
    std::shared_ptr<AdSimBehaviour> behaviour;
    std::string error;  // names the file and the key
  };
  /// Demo behaviour from a file of the ads_sim.json form (see docs/content.md), seeded for reproducible runs.
  static LoadResult LoadDemo(const std::string& path, std::uint64_t seed);
  static LoadResult ParseDemo(const std::string& text, const std::string& source, std::uint64_t seed);

  void Script(const std::string& unit, SimUnitScript script) { scripts_[unit] = std::move(script); }

  /// The answer to one load of `unit`; a demo answer is a new draw each time.
  SimUnitScript Answer(const std::string& unit);

 private:
  enum class Mode { Scripted, Demo };
  Mode mode_ = Mode::Scripted;
  SimUnitScript fallback_;
  std::map<std::string, SimUnitScript> scripts_;
  std::map<std::string, SimDemoUnit> demo_units_;
  double demo_show_seconds_ = 3;
  Random random_;
};

}  // namespace tw
