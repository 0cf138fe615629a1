/*
 * Decides how each simulated ad load is answered, in one of two modes. Scripted mode looks the
 * unit up among its scripts and falls back to a common one, while demo mode draws the answer from
 * seeded ranges read from JSON. ParseDemo checks the whole document before it returns a behaviour,
 * so Answer can rely on ordered, finite ranges.
 */
#include "platform/services/sim/ad_sim_behaviour.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/json/json_data_file.hpp"

namespace tw {
namespace {

/// The ads_sim.json document.
struct AdSimFile {
  float show_seconds = 3;
  SimDemoUnit defaults;
  OrderedMap<SimDemoUnit> units;
};

// Returns an empty string for a valid unit, otherwise a message that starts with `key`; the caller
// adds the source name in front.
std::string CheckUnit(const SimDemoUnit& unit, const std::string& key) {
  auto finite_non_negative = [](float v) { return std::isfinite(v) && v >= 0; };
  // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
  if (!(unit.fill_rate >= 0 && unit.fill_rate <= 1)) return key + ".fill_rate: must lie in [0, 1]";
  if (!finite_non_negative(unit.price_min) || !finite_non_negative(unit.price_max) || unit.price_min > unit.price_max)
    return key + ".price_min/price_max: need 0 <= price_min <= price_max";
  if (!finite_non_negative(unit.latency_min) || !finite_non_negative(unit.latency_max) ||
      unit.latency_min > unit.latency_max)
    return key + ".latency_min/latency_max: need 0 <= latency_min <= latency_max";
  return {};
}

}  // namespace

// An explicit specialization must be declared before the first use that would instantiate it, so
// both stand above ParseDemo.
template <>
struct JsonFields<SimDemoUnit> {
  static void Describe(JsonRecord<SimDemoUnit>& r) {
    r.Field("fill_rate", &SimDemoUnit::fill_rate)
        .Field("price_min", &SimDemoUnit::price_min)
        .Field("price_max", &SimDemoUnit::price_max)
        .Field("latency_min", &SimDemoUnit::latency_min)
        .Field("latency_max", &SimDemoUnit::latency_max)
        .ExactNames();
  }
};

template <>
struct JsonFields<AdSimFile> {
  static void Describe(JsonRecord<AdSimFile>& r) {
    // `default` is a C++ keyword, so that JSON key is bound to the member `defaults`.
    r.Field("show_seconds", &AdSimFile::show_seconds)
        .Field("default", &AdSimFile::defaults)
        .Field("units", &AdSimFile::units)
        .ExactNames();
  }
};

std::shared_ptr<AdSimBehaviour> AdSimBehaviour::Scripted(SimUnitScript fallback) {
  auto behaviour = std::make_shared<AdSimBehaviour>();
  behaviour->fallback_ = std::move(fallback);
  return behaviour;
}

// Only the fallback fails here: a unit given its own script afterwards still answers by that
// script.
std::shared_ptr<AdSimBehaviour> AdSimBehaviour::NoFill(std::string error) {
  SimUnitScript script;
  script.fill = false;
  script.error = std::move(error);
  return Scripted(script);
}

AdSimBehaviour::LoadResult AdSimBehaviour::LoadDemo(const std::string& path, std::uint64_t seed) {
  const FileText file = ReadFileText(path, kMaxJsonBytes);
  if (!file.ok) return {nullptr, file.error};
  return ParseDemo(file.text, path, seed);
}

// On failure the behaviour is null and the error is set; on success the error is empty.
AdSimBehaviour::LoadResult AdSimBehaviour::ParseDemo(const std::string& text, const std::string& source,
                                                     std::uint64_t seed) {
  AdSimFile document;
  if (std::string error = ReadJsonData(text, source, document); !error.empty()) return {nullptr, error};
  if (!(std::isfinite(document.show_seconds) && document.show_seconds > 0))
    return {nullptr, source + ": show_seconds: must be a positive number"};
  if (std::string error = CheckUnit(document.defaults, "default"); !error.empty())
    return {nullptr, source + ": " + error};
  // A listed unit's absent members take the values of "default": read each unit again over a copy of it.
  Json tree;
  ParseJsonText(text, tree);
  auto behaviour = std::make_shared<AdSimBehaviour>();
  for (const auto& [unit, members] : tree["units"].items()) {
    // With a default fill_rate of 0.5, a unit that lists only price_max 0.05 keeps 0.5 and changes
    // just its price_max. The check has to follow this merge, because a listed price_min can
    // exceed an inherited price_max.
    SimDemoUnit settings = document.defaults;
    FromJson(members.dump(), settings);
    if (std::string error = CheckUnit(settings, "units." + unit); !error.empty())
      return {nullptr, source + ": " + error};
    behaviour->demo_units_[unit] = settings;
  }
  // From here on Answer reads only the demo units, so scripts added with Script have no effect on
  // this behaviour.
  behaviour->mode_ = Mode::Demo;
  behaviour->demo_show_seconds_ = document.show_seconds;
  behaviour->random_.Seed(seed);
  return {behaviour, {}};
}

SimUnitScript AdSimBehaviour::Answer(const std::string& unit) {
  if (mode_ == Mode::Scripted) {
    auto it = scripts_.find(unit);
    return it == scripts_.end() ? fallback_ : it->second;
  }
  auto it = demo_units_.find(unit);
  SimUnitScript answer;
  if (it == demo_units_.end()) {
    // A unit the networks do not know never fills, as on the real networks; it draws nothing from the seed.
    Log::Warning("Simulated ads: unknown ad unit id \"" + unit + "\"");
    answer.fill = false;
    answer.error = "INVALID_AD_UNIT_ID";
    answer.load_delay = 0;
    return answer;
  }
  // With a fill_rate of 0.9 a draw of 0.5 fills and 0.95 does not. The draw stands left of the
  // `||`, so it is taken even when the rate is 1, and price and latency are drawn for unfilled
  // loads too: each known unit uses three draws per answer.
  const SimDemoUnit& demo = it->second;
  // Draw order is fixed (fill, price, latency) so a seed gives the same run.
  answer.fill = random_.Value() < demo.fill_rate || demo.fill_rate >= 1;
  answer.price = random_.Range(demo.price_min, demo.price_max);
  answer.load_delay = random_.Range(demo.latency_min, demo.latency_max);
  answer.show_seconds = demo_show_seconds_;
  return answer;
}

}  // namespace tw
